// Lookups, texts and the buy check of the building table; the rows are in BuildingConfigData.cpp.
#include "Configs/BuildingConfig.h"

#include "Common/MyResources.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// Returns a pointer into the player's saved data, not a copy; null means no player state or no
// record for this building.
const BuildingData* PlayerBuilding(int id) {
    SavedData* data = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    if (!data) return nullptr;
    auto it = data->BuildingDatas.find(id);
    return it == data->BuildingDatas.end() ? nullptr : &it->second;
}

// Level of hero 1010000, which gates several buildings; 0 without player state or record, so those
// buildings count as locked.
int WarriorLevel() {
    SavedData* data = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    if (!data) return 0;
    auto it = data->HeroDatas.find(1010000);
    return it == data->HeroDatas.end() ? 0 : it->second.l;
}

const BuildingLevelConfig* Levels() {
    return GameConfig::Instance ? &GameConfig::Instance->m_BuildingLevelConfig : nullptr;
}

}  // namespace

std::string BuildingInfo::GetMaxLvDesc(double currentVal) const {
    return ToolsManager::FormatText(ToolsManager::GetTextLanguage(maxLvDesc),
                                    {ToolsManager::NumFormat(currentVal)});
}

// {0} in the text is the current value and {1} the next one; swapping the arguments would reverse
// the upgrade text.
std::string BuildingInfo::GetDesc3(double currentVal, double nextVal) const {
    return ToolsManager::FormatText(ToolsManager::GetTextLanguage(desc3),
                                    {ToolsManager::NumFormat(currentVal), ToolsManager::NumFormat(nextVal)});
}

std::string BuildingInfo::GetDesc4(double currentVal) const {
    return ToolsManager::FormatText(ToolsManager::GetTextLanguage(desc4),
                                    {ToolsManager::NumFormat(currentVal)});
}

std::string BuildingInfo::GetUlockDesc() const { return ToolsManager::GetTextLanguage(ulockDesc); }

void BuildingConfig::InitBuilding(int id, const std::string& name, const std::string& desc,
                                  const std::string& maxLvDesc, const std::string& desc3,
                                  const std::string& desc4, const std::string& ulockDesc) {
    // The first row for an id wins; a repeated id is dropped before its sprite is loaded.
    if (m_BuildingInfo.contains(id)) return;
    BuildingInfo info;
    info.id = id;
    info.InitName(name);
    info.InitDesc(desc);
    info.maxLvDesc = ToolsManager::SetTextLanguage(maxLvDesc);
    info.desc3 = ToolsManager::SetTextLanguage(desc3);
    info.desc4 = ToolsManager::SetTextLanguage(desc4);
    info.ulockDesc = ToolsManager::SetTextLanguage(ulockDesc);
    info.sprite = MyResources::LoadSprite("Art/Buildings/" + std::to_string(id));
    m_BuildingInfo.emplace(id, std::move(info));
}

const BuildingInfo* BuildingConfig::GetBuildingInfo(int id) const {
    auto it = m_BuildingInfo.find(id);
    return it == m_BuildingInfo.end() ? nullptr : &it->second;
}

// Needs three things: a table row for the building, the player's record and the level table. If
// one is missing the result is null.
const BuildingLevelInfo* BuildingConfig::GetCurrentLevel(int id) const {
    const BuildingData* rec = PlayerBuilding(id);
    const BuildingLevelConfig* levels = Levels();
    if (!GetBuildingInfo(id) || !rec || !levels) return nullptr;
    return levels->GetBuildingLevel(id, rec->l);
}

const BuildingLevelInfo* BuildingConfig::GetNextLevel(int id) const {
    const BuildingData* rec = PlayerBuilding(id);
    const BuildingLevelConfig* levels = Levels();
    if (!GetBuildingInfo(id) || !rec || !levels) return nullptr;
    // At the top level there is no next row. With a maximum of 10, level 9 still yields level 10,
    // while level 10 yields null, which CheckBuildingValue takes as nothing to buy.
    if (rec->l + 1 > levels->GetMaxLevel(id)) return nullptr;
    return levels->GetBuildingLevel(id, rec->l + 1);
}

// Two kinds of gate: the level of hero 1010000, or another building being at level 1 or more. For
// example, 2020003 opens at hero level 70 and stays locked at 69.
bool BuildingConfig::CheckUnlock(int id) {
    auto buildingLevel = [](int other) {
        const BuildingData* rec = PlayerBuilding(other);
        // A building without a record counts as level 0, so whatever depends on it stays locked.
        return rec ? rec->l : 0;
    };
    switch (id) {
        case 2010003:
            return WarriorLevel() >= 50;
        case 2010004:
            return WarriorLevel() >= 500;
        // These two cases form a chain: 2010005 opens 2010006, which in turn opens 2010007.
        case 2010006:
            return buildingLevel(2010005) >= 1;
        case 2010007:
            return buildingLevel(2010006) >= 1;
        case 2020001:
            return WarriorLevel() >= 30;
        case 2020002:
            return WarriorLevel() >= 40;
        case 2020003:
            return WarriorLevel() >= 70;
        case 2020004:
            return WarriorLevel() >= 100;
        case 2020005:
            return WarriorLevel() >= 400;
        default:
            return true;  // 2010001, 2010008, 2010005
    }
}

// Works out the button and label state without touching widgets; GetBuildingValue applies it. The
// order matters: first whether there is a next level, then the unlock condition, then the price.
BuildingValueState BuildingConfig::CheckBuildingValue(int id) const {
    BuildingValueState s;
    const BuildingLevelInfo* next = GetNextLevel(id);
    // Without a next level or a player record the state is returned with touched not set, and the
    // caller leaves its widgets as they are.
    if (!next || !PlayerBuilding(id)) return s;
    s.touched = true;
    // A locked building shows its unlock label and returns before the price is compared, so ret is
    // not set however many coins there are.
    if (!CheckUnlock(id)) {
        s.interactable = false;
        s.labelShown = true;
        return s;
    }
    // PlayerBuilding returned a record above, which requires both UserControl::Instance and its
    // data, so neither is checked again.
    SavedData* data = UserControl::Instance->GetSData();
    const double coins = data->GoldenCoin;
    s.labelShown = false;
    // Coins equal to the price are enough: a price of 500 with 500 coins is buyable, with 499 it
    // is not.
    s.interactable = !(next->coin > coins);
    s.ret = s.interactable;
    return s;
}

// Returns true only when the building is unlocked and its next level affordable. Button and label
// may each be null, in which case only the result is used.
bool BuildingConfig::GetBuildingValue(int id, platform::GameObject* button, platform::Text* ulockDesc) const {
    const BuildingValueState s = CheckBuildingValue(id);
    if (!s.touched) return false;
    if (platform::Button* b = button ? button->GetComponent<platform::Button>() : nullptr)
        b->interactable = s.interactable;
    // The label is switched off again once the building is unlocked, even when the price is still
    // too high.
    if (ulockDesc) ulockDesc->SetEnabled(s.labelShown);
    return s.ret;
}
