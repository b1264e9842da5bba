// The ad tiers and the level lookups by experience and by level.
#include "Configs/ADLevelConfig.h"

#include "Common/ToolsManager.h"

void ADLevelConfig::InitADLevel(int lv, const std::string& maxExp, int gi, int coin, int ruby) {
    BonusInfo info;
    info.lv = lv;
    info.maxExp = ToolsManager::ParseDouble(maxExp);
    info.gi = gi;
    info.coin = coin;
    info.ruby = ruby;
    // Calling again with the same lv replaces the row but keeps its position in the table.
    m_ADLevel.insert_or_assign(lv, info);
}

// Rows must stay in ascending threshold order, because GetADLevel stops at the first threshold
// above the experience.
void ADLevelConfig::Init() {
    // level, threshold, golden ingots, coin units, rubies
    InitADLevel(0, "0", 1, 5, 0);
    InitADLevel(1, "3", 1, 10, 0);
    InitADLevel(2, "10", 2, 20, 1);
    InitADLevel(3, "100", 3, 30, 1);
    InitADLevel(4, "200", 3, 40, 2);
    InitADLevel(5, "500", 4, 50, 2);
    InitADLevel(6, "1000", 4, 60, 3);
    InitADLevel(7, "2000", 5, 70, 3);
    InitADLevel(8, "5000", 5, 80, 4);
    InitADLevel(9, "10000", 6, 90, 4);
    InitADLevel(10, "50000", 6, 100, 5);
    InitADLevel(11, "9999999999", 6, 100, 5);
}

// With allExp 150 the walk passes thresholds 0, 3, 10 and 100 and stops at 200, giving level 3,
// exp 50 and maxExp 200. From the last threshold on, the loop runs out and maxExp is not written.
void ADLevelConfig::GetADLevel(double allExp, int& level, double& exp, double& maxExp) const {
    for (const auto& [lv, tier] : m_ADLevel) {
        if (tier.maxExp > allExp) {
            maxExp = tier.maxExp;
            return;
        }
        level = tier.lv;
        exp = allExp - tier.maxExp;
    }
}

const BonusInfo* ADLevelConfig::GetADLevel(int level) const {
    auto it = m_ADLevel.find(level);
    if (it != m_ADLevel.end()) return &it->second;
    return m_ADLevel.empty() ? nullptr : &m_ADLevel.begin()->second;
}

double ADLevelConfig::GetMaxLvExp() const { return m_ADLevel.empty() ? 0 : m_ADLevel.back().second.maxExp; }

// Tier 0 is not counted, so twelve rows give 11, which is also the highest level; an empty table
// gives -1.
int ADLevelConfig::GetADLevelCount() const { return static_cast<int>(m_ADLevel.size()) - 1; }
