// The skill level table: for every skill, levels 0 to 30 with the bonus kind, the value before
// bonds and the ruby price of the next level. Read-only after Init.
#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "Datas/Enums.h"

class SkillInfo;

class SkillLevelInfo {
public:
    EffectType effectType = EffectType::Empty;
    double val = 0;   // step x level, before bonds
    double coin = 0;  // rubies to go to the next level

    // The value with the bonds of the skill that the player holds (unlocked or bought).
    double GetVal(const SkillInfo& skillInfo) const;
};

class SkillLevelConfig {
public:
    tsl::ordered_map<int, tsl::ordered_map<int, SkillLevelInfo>> m_SkillLevel;

    void Init();
    void InitSkillLevel(int id, int beginLv, int endLv, EffectType effectType,
                        const std::string& val, const std::string& coin);

    const SkillLevelInfo* GetSkillLevel(int id, int level) const;
    int GetMaxLevel(int id) const;  // 0 for an unknown skill
};
