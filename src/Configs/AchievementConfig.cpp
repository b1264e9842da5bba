// Lookups, goal checks and texts of the achievement table; the rows are in
// AchievementConfigData.cpp.
#include "Configs/AchievementConfig.h"

#include "Common/MyResources.h"
#include "Common/ToolsManager.h"
#include "Controls/UserControl.h"

// The target passes through NumFormat, so large goals appear in the player's chosen number style
// rather than as the digits in the table.
std::string AchievementInfo::GetDesc2() const {
    return ToolsManager::FormatText(ToolsManager::GetTextLanguage(desc2),
                                    {ToolsManager::NumFormat(primary2)});
}

void AchievementConfig::InitAchievements(int id, const std::string& name, UnlockType unlockType,
                                         const std::string& primary1, const std::string& primary2,
                                         const std::string& desc, RewardType rewardType, int rewardLv,
                                         int value) {
    // The id index is checked rather than the category, so an id is unique across the whole table,
    // even between categories.
    if (m_AchievementIDs.contains(id)) return;
    AchievementInfo info;
    info.id = id;
    info.InitName(name);
    info.unlockType = unlockType;
    info.primary1 = ToolsManager::ParseDouble(primary1);
    info.primary2 = ToolsManager::ParseDouble(primary2);
    info.desc2 = ToolsManager::SetTextLanguage(desc);
    info.rewardType = rewardType;
    info.rewardLv = rewardLv;
    info.value = value;
    info.sprite = MyResources::LoadSprite("Art/Achievements/" + std::to_string(id));
    // Both maps are filled together: this one holds the row by category, the next maps the id back
    // to its category. Position and id lookups need the two to agree.
    m_AchievementTypes[unlockType].emplace(id, std::move(info));
    m_AchievementIDs.emplace(id, unlockType);
}

const AchievementConfig::Category* AchievementConfig::GetAchievementInfos(UnlockType type) const {
    auto it = m_AchievementTypes.find(type);
    return it == m_AchievementTypes.end() ? nullptr : &it->second;
}

const AchievementInfo* AchievementConfig::GetAchievementInfosByID(UnlockType type, int id) const {
    const Category* rows = GetAchievementInfos(type);
    if (!rows) return nullptr;
    auto it = rows->find(id);
    return it == rows->end() ? nullptr : &it->second;
}

// Positions follow insertion order, so a category's index is set by where its first row stands in
// Init. The range check must come before nth.
UnlockType AchievementConfig::GetAchTypeByIdx(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(m_AchievementTypes.size())) return UnlockType::Empty;
    return m_AchievementTypes.nth(idx)->first;
}

UnlockType AchievementConfig::GetAchTypeByID(int id) const {
    auto it = m_AchievementIDs.find(id);
    return it == m_AchievementIDs.end() ? UnlockType::Empty : it->second;
}

// The index entry supplies category and id, and the row itself is then fetched from the category
// map.
const AchievementInfo* AchievementConfig::GetAchByIdx(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(m_AchievementIDs.size())) return nullptr;
    auto it = m_AchievementIDs.nth(idx);
    return GetAchievementInfosByID(it->second, it->first);
}

double AchievementConfig::GetUnlockTypeValue(UnlockType unlockType) {
    const SavedData* data = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    if (!data) return 0;
    switch (unlockType) {
        case UnlockType::LoginDayCount:
            return data->LoginDayCount;
        case UnlockType::HGoldenCoin:
            return data->HGoldenCoin;
        case UnlockType::HMaxLayer:
            return data->HMaxLayer;
        case UnlockType::HkillNum:
            return data->HkillNum;
        // Counts items whose level l is above 0; entries present at level 0 do not count as
        // unlocked.
        case UnlockType::ItemNum: {
            int n = 0;
            for (const auto& [id, item] : data->ItemDatas)
                if (item.l > 0) ++n;
            return n;
        }
        case UnlockType::ChestNum:
            return data->ChestNum;
        case UnlockType::NewTaskNum:
            return data->NewTaskNum;
        default:
            return 0;
    }
}

// Reaching the target exactly is enough: 100 kills meet a target of 100. An Empty type has no goal
// and is met at once.
bool AchievementConfig::SwitchUnlockType(UnlockType unlockType, double /*primary1*/, double primary2) {
    return unlockType == UnlockType::Empty || primary2 <= GetUnlockTypeValue(unlockType);
}

// In each category the walk skips claimed rows and tests the first unclaimed one. With 8 login
// days and the 3-day goal claimed, the 7-day goal is tested and met, so the result is true; once
// that is claimed too, the 15-day goal fails and the next category is tried.
bool AchievementConfig::CheckAchievementUnlock() const {
    SavedData* data = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    if (!data) return false;
    for (const auto& [type, rows] : m_AchievementTypes) {
        auto saved = data->AchievementDatas.find(type);
        for (const auto& [id, row] : rows) {
            // A row without a saved entry counts as unclaimed, as the save repair would make it.
            if (saved != data->AchievementDatas.end()) {
                // A saved T of RewardType::E marks the achievement as already claimed.
                auto rec = saved->second.find(id);
                if (rec != saved->second.end() && rec->second.T == RewardType::E) continue;
            }
            if (row.unlockType == UnlockType::Empty || GetUnlockTypeValue(row.unlockType) >= row.primary2)
                return true;
            // Targets rise within a category, so when the first unclaimed goal is not met the
            // later ones cannot be either.
            break;
        }
    }
    return false;
}
