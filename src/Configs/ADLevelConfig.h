// The twelve tiers of the bonus level: the ad-experience threshold of each tier and the bonus
// window's reward at it. Read-only after Init.
#pragma once

#include <tsl/ordered_map.h>

#include <string>

class BonusInfo {
public:
    int lv = 0;
    double maxExp = 0;  // ad experience from which the tier counts
    int coin = 0;       // coin reward in units of GameConfig::GetRewardGoldenCoin
    int gi = 0;         // golden ingots
    int ruby = 0;
};

class ADLevelConfig {
public:
    tsl::ordered_map<int, BonusInfo> m_ADLevel;

    void Init();
    void InitADLevel(int lv, const std::string& maxExp, int gi, int coin, int ruby);

    // The tier reached with allExp: level and exp within it, and maxExp = the next threshold.
    // The three outputs keep the caller's values where no tier sets them.
    void GetADLevel(double allExp, int& level, double& exp, double& maxExp) const;
    // The tier of level, or tier 0 when the level has none.
    const BonusInfo* GetADLevel(int level) const;
    // Threshold of the last tier, the cap of the ad-experience counter.
    double GetMaxLvExp() const;
    int GetADLevelCount() const;
};
