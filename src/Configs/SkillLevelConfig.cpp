// Skill levels: one segment of levels 0..30 per skill, the kind and step following the skill's group.
#include "Configs/SkillLevelConfig.h"

#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Configs/SkillConfig.h"
#include "Controls/UserControl.h"

namespace {

// One run of skill ids, both ends included, that share a bonus kind and step. The step stays text
// because InitSkillLevel parses it.
struct Group {
    int first;
    int last;
    EffectType type;
    const char* step;
};

// In id order; 4010097 does not exist.
const Group kGroups[] = {
    {4010001, 4010032, EffectType::ES101, "0.1"},  {4010033, 4010064, EffectType::ES102, "0.1"},
    {4010065, 4010096, EffectType::ES103, "0.04"}, {4010098, 4010098, EffectType::ES201, "0.01"},
    {4010099, 4010099, EffectType::ES202, "0.05"}, {4010100, 4010100, EffectType::ES203, "0.01"},
    {4010101, 4010101, EffectType::ES204, "0.01"}, {4010102, 4010112, EffectType::ES301, "0.02"},
    {4010113, 4010121, EffectType::ES104, "0.04"}, {4010122, 4010123, EffectType::ES301, "0.02"},
};

}  // namespace

// Bond percentages are summed first and applied once, so they do not compound: bonds of 20 and 30
// on a val of 0.5 give (50 / 100 + 1) * 0.5 = 0.75. Without a user or config the sum stays 0 and
// val comes back unchanged.
double SkillLevelInfo::GetVal(const SkillInfo& skillInfo) const {
    double sum = 0;
    UserControl* user = UserControl::Instance;
    GameConfig* config = GameConfig::Instance;
    if (user != nullptr && config != nullptr) {
        for (int id : skillInfo.fetters) {
            // A bond in state N adds nothing; one in any other state counts in full, provided the
            // bond table has its row.
            if (user->GetFetterDatasByID(id) == InfoState::N) continue;
            if (const FetterInfo* fetter = config->m_TCConfig.GetFetters(id)) sum += fetter->val;
        }
    }
    return (sum / 100 + 1) * val;
}

// Levels 0 to 30 make 31 rows per skill, and GetMaxLevel depends on that start at 0.
void SkillLevelConfig::Init() {
    for (const Group& g : kGroups)
        for (int id = g.first; id <= g.last; ++id) InitSkillLevel(id, 0, 30, g.type, g.step, "8");
}

// The value grows linearly from 0 at level 0: a step of 0.04 gives 1.2 at level 30. The price is
// the same on every level added by one call, and levels already present are kept.
void SkillLevelConfig::InitSkillLevel(int id, int beginLv, int endLv, EffectType effectType,
                                      const std::string& val, const std::string& coin) {
    auto& levels = m_SkillLevel[id];
    const double step = ToolsManager::ParseDouble(val);
    const double price = ToolsManager::ParseDouble(coin);
    for (int lv = beginLv; lv <= endLv; ++lv) {
        if (levels.contains(lv)) continue;
        SkillLevelInfo info;
        info.effectType = effectType;
        info.val = effectType == EffectType::Empty ? 0 : step * lv;
        info.coin = price;
        levels.emplace(lv, info);
    }
}

const SkillLevelInfo* SkillLevelConfig::GetSkillLevel(int id, int level) const {
    auto it = m_SkillLevel.find(id);
    if (it == m_SkillLevel.end()) return nullptr;
    auto lv = it->second.find(level);
    return lv == it->second.end() ? nullptr : &lv->second;
}

// The row count less one is the top level only while levels start at 0 without gaps: 31 rows give
// 30.
int SkillLevelConfig::GetMaxLevel(int id) const {
    auto it = m_SkillLevel.find(id);
    return it == m_SkillLevel.end() ? 0 : static_cast<int>(it->second.size()) - 1;
}
