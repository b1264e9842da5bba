// The hero and skill of the open skill level-up window.
#pragma once

class ADSkillLvUp {
public:
    int heroid = 0;
    int skillid = 0;
    void Clear() { heroid = 0, skillid = 0; }
};
