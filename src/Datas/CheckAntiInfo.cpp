#include "Datas/CheckAntiInfo.h"

#include "platform/engine/Engine.h"

int64_t CheckAntiInfo::GetTime() const {
    return Times + static_cast<int64_t>(platform::Time::realtimeSinceStartup) - RunTimer;
}
