// Small records that panels fill before asking for a video and read back in its callback.
#pragma once

class ADSkillLvUp {
public:
    int heroid = 0;
    int skillid = 0;
    void Clear() {
        heroid = 0;
        skillid = 0;
    }
};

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
