// Level and skill-level changes of a saved hero.
#include "Datas/HeroData.h"

#include <algorithm>

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"

// Reads without inserting, so asking about an unknown skill does not add it to the save.
int HeroData::GetSkillLevel(int id) const {
    auto it = s.find(id);
    return it == s.end() ? 0 : it->second;
}

void HeroData::SetSkillLevel(int skillid, int level) {
    auto it = s.find(skillid);
    if (it == s.end()) return;
    // level is an increment: 2 plus 3 with a maximum of 4 ends at 4.
    int value = it->second + level;
    if (GameConfig::Instance) {
        const int max = GameConfig::Instance->m_SkillLevelConfig.GetMaxLevel(skillid);
        if (value > max) value = max;
    }
    it.value() = value;
    if (UserControl::Instance)
        UserControl::Instance->CalcStartCoroutine(CalcType::SkillUpgrade, 0.1f);
}

void HeroData::SetLv(int id, int lv) {
    // Adds first and caps afterwards; without a GameConfig no cap applies.
    l += lv;
    if (GameConfig::Instance) l = std::min(l, GameConfig::Instance->m_HeroLevelConfig.GetMaxLevel(id));
}
