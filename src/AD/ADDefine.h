// Small records that panels fill before asking for a video and read back in its callback.
#pragma once

#include "Datas/ADSkillLvUp.h"  // the skill to raise, kept by the skill level-up dialog

class ADOfflineRewards {
public:
    double coin = 0;
    int chest = 0;
    int ruby = 0;
    void Clear() {
        coin = 0;
        chest = 0;
        ruby = 0;
    }
};

class ADStoreVal {
public:
    int id = 0;
    void Clear() { id = 0; }
};
