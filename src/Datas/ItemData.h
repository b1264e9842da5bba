// Saved state of one item: level and the end of its running free level-up.
#pragma once

#include <cstdint>

class ItemData {
public:
    int l = 0;       // level; 0 = not owned
    int64_t t = -1;  // end of the running free level-up (Unix seconds); -1 = none

    template <class V>
    static void JsonMembers(V& v) {
        v("l", &ItemData::l);
        v("t", &ItemData::t);
    }
    bool operator==(const ItemData&) const = default;
};
