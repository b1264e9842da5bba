// The building table: the seven lasting upgrades and five divine skills bought with gold coins,
// their texts, and the building panel's questions about the player's next level.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "Configs/BuildingLevelConfig.h"
#include "Datas/BaseInfo.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"

namespace platform {
class Text;
}  // namespace platform

class BuildingInfo : public BaseInfo {
public:
    platform::SpritePtr sprite;          // "Art/Buildings/" + id
    std::vector<std::string> maxLvDesc;  // value line at the maximum level, {0} = current
    std::vector<std::string> desc3;      // upgrade line, {0} = current, {1} = next
    std::vector<std::string> desc4;      // value line, {0} = current
    std::vector<std::string> ulockDesc;  // unlock condition

    std::string GetMaxLvDesc(double currentVal) const;
    std::string GetDesc3(double currentVal, double nextVal) const;
    std::string GetDesc4(double currentVal) const;
    std::string GetUlockDesc() const;
};

// What GetBuildingValue decides for the panel: the answer and, when touched, the button's
// interactable state and whether the unlock label shows.
struct BuildingValueState {
    bool ret = false;
    bool touched = false;
    bool interactable = false;
    bool labelShown = false;
};

class BuildingConfig {
public:
    tsl::ordered_map<int, BuildingInfo> m_BuildingInfo;

    // Adds the twelve buildings in table order.
    void Init();
    void InitBuilding(int id, const std::string& name, const std::string& desc, const std::string& maxLvDesc,
                      const std::string& desc3, const std::string& desc4, const std::string& ulockDesc);

    const tsl::ordered_map<int, BuildingInfo>& GetBuildingInfo() const { return m_BuildingInfo; }
    const BuildingInfo* GetBuildingInfo(int id) const;

    // Level rows of the player's current and next level; nullptr without a row or record entry,
    // and for the next level at the maximum.
    const BuildingLevelInfo* GetCurrentLevel(int id) const;
    const BuildingLevelInfo* GetNextLevel(int id) const;

    // Whether the next level can be bought now; sets the interactable state of the Button on
    // button and enables or disables the unlock label (either may be null).
    bool GetBuildingValue(int id, platform::GameObject* button, platform::Text* ulockDesc) const;
    // The decision of GetBuildingValue without touching any object.
    BuildingValueState CheckBuildingValue(int id) const;
    // Whether the building's unlock condition is met by the player's warrior and buildings.
    static bool CheckUnlock(int id);
};
