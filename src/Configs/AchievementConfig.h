// The achievement table: 49 goals in seven categories, each fed by one of the player's all-time
// counters, and the check behind the achievements tab's red dot. Read-only after Init.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "Datas/BaseInfo.h"
#include "Datas/Enums.h"
#include "platform/engine/Assets.h"

class AchievementInfo : public BaseInfo {
public:
    platform::SpritePtr sprite;  // "Art/Achievements/" + id
    UnlockType unlockType = UnlockType::Empty;
    double primary1 = 0;  // not used
    double primary2 = 0;  // the target of the category's counter
    RewardType rewardType = RewardType::E;
    int rewardLv = 0;                // the chest's floor for a chest reward
    int value = 0;                   // the amount
    std::vector<std::string> desc2;  // goal text, {0} = target

    std::string GetDesc2() const;
};

class AchievementConfig {
public:
    using Category = tsl::ordered_map<int, AchievementInfo>;

    tsl::ordered_map<UnlockType, Category> m_AchievementTypes;
    tsl::ordered_map<int, UnlockType> m_AchievementIDs;

    // Adds the 49 rows (AchievementConfigData.cpp).
    void Init();
    // A second row with the same id is ignored.
    void InitAchievements(int id, const std::string& name, UnlockType unlockType, const std::string& primary1,
                          const std::string& primary2, const std::string& desc, RewardType rewardType,
                          int rewardLv, int value);

    const tsl::ordered_map<UnlockType, Category>& GetAch() const { return m_AchievementTypes; }
    const Category* GetAchievementInfos(UnlockType type) const;
    const AchievementInfo* GetAchievementInfosByID(UnlockType type, int id) const;
    int GetCount() const { return static_cast<int>(m_AchievementIDs.size()); }

    // Category at position idx; Empty out of range.
    UnlockType GetAchTypeByIdx(int idx) const;
    UnlockType GetAchTypeByID(int id) const;
    // Row at position idx of m_AchievementIDs; nullptr out of range.
    const AchievementInfo* GetAchByIdx(int idx) const;

    // The player's counter of the category; 0 without player state.
    static double GetUnlockTypeValue(UnlockType unlockType);
    static bool SwitchUnlockType(UnlockType unlockType, double primary1, double primary2);
    // Whether in some category the first unclaimed achievement's goal is met.
    bool CheckAchievementUnlock() const;
};
