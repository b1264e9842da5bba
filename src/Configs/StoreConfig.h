// Store entries in their listed order, each with a live description filled from the player state.
#pragma once

#include <string>
#include <tsl/ordered_map.h>
#include <vector>

#include "Datas/BaseInfo.h"
#include "platform/engine/Assets.h"

class StoreInfo : public BaseInfo {
public:
    int goldenIngotNum = 0;
    platform::SpritePtr sprite;      // "Art/Stores/" + id; null when missing
    std::vector<std::string> desc2;  // composite format filled by GetDesc2

    std::string GetDesc2() const;
};

class StoreConfig {
public:
    tsl::ordered_map<int, StoreInfo> m_StoreInfo;

    void Init();
    void InitStore(int id, const std::string& name, const std::string& desc, const std::string& desc2,
                   int goldenIngotNum);

    tsl::ordered_map<int, StoreInfo>& GetStoreInfo() { return m_StoreInfo; }
    const tsl::ordered_map<int, StoreInfo>& GetStoreInfo() const { return m_StoreInfo; }
    StoreInfo* GetStoreInfo(int id);  // nullptr when unknown
    const StoreInfo* GetStoreInfo(int id) const;
};
