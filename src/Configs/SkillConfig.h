// The skill table: 122 skills of the soldiers, each raising its own hero, all soldiers, or one
// item's effects, with the bonds that strengthen it. Read-only after Init.
#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "Datas/BaseInfo.h"
#include "Datas/Enums.h"
#include "platform/engine/Assets.h"

class SkillInfo : public BaseInfo {
public:
    platform::SpritePtr sprite;  // "Art/Skills/" + id
    SkillType skillType = SkillType::StateEnhancement;
    int maxLv = 0;                        // 30 everywhere; the cap is SkillLevelConfig::GetMaxLevel
    int itemid = 0;                       // ItemEnhancement: the item it multiplies
    std::vector<int> fetters;             // bonds that strengthen it
    std::vector<std::string> effectDesc;  // language variants, "{0}" for the value

    // Variant 0 of the effect text with "{0}" replaced by the formatted value.
    std::string GetEffectDesc(double val) const;
};

class SkillConfig {
public:
    tsl::ordered_map<int, SkillInfo> m_SkillInfos;

    // Builds the rows from the skill data; the owners' names and sexes come from the hero table.
    void Init();
    void InitSkills(int id, SkillType skillType, const std::string& name, const std::string& desc,
                    int maxLv, const std::string& effectDesc, int itemid, const std::string& fetters);

    const tsl::ordered_map<int, SkillInfo>& GetSkillInfos() const { return m_SkillInfos; }
    const SkillInfo* GetSkillInfos(int id) const;
};
