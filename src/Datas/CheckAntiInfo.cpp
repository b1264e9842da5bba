#include "Datas/CheckAntiInfo.h"

#include <cstdint>

#include "platform/engine/Engine.h"

int64_t CheckAntiInfo::GetTime() const {
    // Saturating: a server time near the ends of the range must not wrap around.
    int64_t elapsed, t;
    if (__builtin_sub_overflow(static_cast<int64_t>(platform::Time::realtimeSinceStartup), RunTimer, &elapsed))
        elapsed = RunTimer > 0 ? INT64_MIN : INT64_MAX;
    if (__builtin_add_overflow(Times, elapsed, &t)) t = elapsed > 0 ? INT64_MAX : INT64_MIN;
    return t;
}
