// Items: the item table in its fixed order, and the drop-weight table that the chest draw
// picks from (filled and re-sorted by every item recalculation).
#pragma once

#include <string>
#include <tsl/ordered_map.h>
#include <vector>

#include "Datas/BaseInfo.h"
#include "platform/engine/Assets.h"

class ItemConfig;
class ItemLevelInfo;

class ItemInfo : public BaseInfo {
public:
    platform::SpritePtr sprite;  // "Art/Items/" + id; null when missing
    float a = 0;                 // drop-weight coefficients, both 0 for items outside the pool
    float b = 0;
    float points = 0;  // last computed drop weight
    int lvUpTimer = 0;  // seconds of the free timed level-up, 0 = none
    int star = 1;
    std::vector<std::string> produceDesc;
    std::vector<std::string> desc2;  // effect text with {0} (and {1} for a second effect)

    // Computes the drop weight at level lv (single precision) and enters it in the table.
    void CalcPoints(int lv);
    void DelPoints();
    std::string GetDesc2(const ItemLevelInfo& itemLevelInfo) const;
    std::string GetDesc2(const ItemLevelInfo* itemLevelInfo) const;  // "" for null
    std::string GetProduceDesc() const;

    ItemConfig* m_Owner = nullptr;  // the table holding this row and its drop weight
};

class ItemConfig {
public:
    ItemConfig() = default;
    ItemConfig(const ItemConfig&) = delete;  // rows point back at their table
    ItemConfig& operator=(const ItemConfig&) = delete;

    tsl::ordered_map<int, ItemInfo> m_ItemInfos;
    tsl::ordered_map<int, float> m_ItemPoints;

    void Init();
    void InitItem(int id, const std::string& name, const std::string& desc, float a, float b,
                  int lvUpTimer, int star, const std::string& produceDesc);

    tsl::ordered_map<int, ItemInfo>& GetItemInfos() { return m_ItemInfos; }
    const tsl::ordered_map<int, ItemInfo>& GetItemInfos() const { return m_ItemInfos; }
    ItemInfo* GetItemInfos(int id);  // nullptr when unknown
    const ItemInfo* GetItemInfos(int id) const;

    tsl::ordered_map<int, float>& GetItemPoints() { return m_ItemPoints; }
    void SetItemPoints(int itemid, float points);
    void DelItemPoints(int itemid);
    // Re-inserts the weights in ascending order; equal weights keep their relative order.
    void ItemPointsOrderBy();
};
