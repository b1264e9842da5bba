// Saved daily limit and cool-down of one rewarded-video purpose.
#pragma once

#include <cstdint>

class ADInfo {
public:
    int d = 0;      // day the counter was last reset
    int64_t t = 0;  // time from which the next video of this purpose may start
    int c = 0;      // videos today
    int m = 5;      // daily maximum

    template <class V>
    static void JsonMembers(V& v) {
        v("d", &ADInfo::d);
        v("t", &ADInfo::t);
        v("c", &ADInfo::c);
        v("m", &ADInfo::m);
    }
    bool operator==(const ADInfo&) const = default;
};
