// Saved state of one building: level and, for divine skills, cool-down and effect ends.
#pragma once

#include <cstdint>

class BuildingData {
public:
    int l = 0;
    int64_t t = 0;   // end of the cool-down (Unix seconds)
    int64_t t2 = 0;  // end of the running effect; cleared at every load

    bool CheckSkill() const;  // the divine skill is running: t2 is still ahead of the clock

    template <class V>
    static void JsonMembers(V& v) {
        v("l", &BuildingData::l);
        v("t", &BuildingData::t);
        v("t2", &BuildingData::t2);
    }
    bool operator==(const BuildingData&) const = default;
};
