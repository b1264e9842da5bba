// Saved reward state of one achievement: the reward still to claim, E once claimed.
#pragma once

#include "Datas/Enums.h"

class AchievementData {
public:
    RewardType T = RewardType::E;

    template <class V>
    static void JsonMembers(V& v) {
        v("T", &AchievementData::T);
    }
    bool operator==(const AchievementData&) const = default;
};
