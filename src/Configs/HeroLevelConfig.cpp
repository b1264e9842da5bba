// Expansion of the level segments and the per-hero lookups; the segments are in
// HeroLevelConfigData.cpp.
#include "Configs/HeroLevelConfig.h"

#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"

namespace {

// A point on the straight line through (beginLv, first) and (endLv, second), in the order the
// table values were computed with.
double OnLine(double first, double second, int beginLv, int endLv, int key) {
    // beginLv and endLv must differ, or the divisor is zero; InitBaseLevel handles one-level
    // segments itself. For values 10 and 30 at levels 1 and 5 the slope is 5, and level 3 gives 5
    // * 3 + (10 - 5) = 20.
    double slope = (second - first) / (endLv - beginLv);
    return slope * key + (first - slope * beginLv);
}

}  // namespace

void HeroLevelConfig::InitBaseLevel(int idx, int beginLv, int endLv, const std::string& hp1,
                                    const std::string& hp2, const std::string& atk1,
                                    const std::string& atk2, const std::string& levelup1,
                                    const std::string& levelup2) {
    auto& table = idx == 1 ? m_WarriorLevel : m_SoldierLevel;
    const double h1 = ToolsManager::ParseDouble(hp1), h2 = ToolsManager::ParseDouble(hp2);
    const double a1 = ToolsManager::ParseDouble(atk1), a2 = ToolsManager::ParseDouble(atk2);
    const double u1 = ToolsManager::ParseDouble(levelup1), u2 = ToolsManager::ParseDouble(levelup2);
    for (int key = beginLv; key <= endLv; ++key) {
        // Where two segments share a border level, the one added first decides its value.
        if (table.contains(key)) continue;
        Attributes attrs;
        // A segment of one level has no slope; it takes the second value of each pair and ignores
        // the first.
        if (beginLv == endLv) {
            attrs.SetVal(AttributeType::HP, h2);
            attrs.SetVal(AttributeType::ATK, a2);
            attrs.SetVal(AttributeType::LEVELUP, u2);
        } else {
            attrs.SetVal(AttributeType::HP, OnLine(h1, h2, beginLv, endLv, key));
            attrs.SetVal(AttributeType::ATK, OnLine(a1, a2, beginLv, endLv, key));
            attrs.SetVal(AttributeType::LEVELUP, OnLine(u1, u2, beginLv, endLv, key));
        }
        table.emplace(key, std::move(attrs));
    }
}

int HeroLevelConfig::GetMaxLevel(int heroid) const {
    const auto& table = heroid == kWarriorId ? m_WarriorLevel : m_SoldierLevel;
    // Levels count from 0, so the last one is the number of entries less one; this holds only
    // while the segments leave no gaps.
    return table.empty() ? 0 : static_cast<int>(table.size()) - 1;
}

Attributes* HeroLevelConfig::GetBaseLevel(int heroid, int level) {
    if (!GameConfig::Instance) return nullptr;
    const HeroInfo* hero = GameConfig::Instance->m_HeroConfig.GetHeroInfos(heroid);
    if (!hero) return nullptr;
    const auto& table = heroid == kWarriorId ? m_WarriorLevel : m_SoldierLevel;
    auto it = table.find(level);
    if (it == table.end()) return nullptr;
    const Attributes& entry = it->second;
    // Cleared only after all lookups have succeeded, so a failed call leaves the previous result
    // in place. A successful call changes the values behind every pointer handed out earlier: copy
    // them before asking for a second hero or level.
    m_Attributes.Clear();
    m_Attributes.SetVal(AttributeType::HP, entry.GetVal(AttributeType::HP) * hero->hpPro);
    m_Attributes.SetVal(AttributeType::ATK, entry.GetVal(AttributeType::ATK) * hero->atkPro);
    m_Attributes.SetVal(AttributeType::LEVELUP,
                        entry.GetVal(AttributeType::LEVELUP) * hero->levelUpPro);
    // The speeds do not vary with the level and come straight from the hero row.
    m_Attributes.SetVal(AttributeType::MSPEED, hero->mspeed);
    m_Attributes.SetVal(AttributeType::ASPEED, hero->aspeed);
    return &m_Attributes;
}
