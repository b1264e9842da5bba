// One reward of the timed trial's schedule (also a row of the trial reward table).
#pragma once

#include "Datas/Enums.h"

class NewTaskInfo {
public:
    RewardType rewardType = RewardType::E;
    int lv = 0;
    int num = 0;
    int pro = 0;  // the table row's chance threshold; 0 in the saved copy
    bool isReward = false;

    template <class V>
    static void JsonMembers(V& v) {
        v("rewardType", &NewTaskInfo::rewardType);
        v("lv", &NewTaskInfo::lv);
        v("num", &NewTaskInfo::num);
        v("pro", &NewTaskInfo::pro);
        v("isReward", &NewTaskInfo::isReward);
    }
    bool operator==(const NewTaskInfo&) const = default;
};
