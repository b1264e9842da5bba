// Item levels: every level of every item with its bonus values, computed once at start-up, the
// substitute items with their chances, and the vetting of an item drawn from the chest pool.
#pragma once

#include <string>
#include <tsl/ordered_map.h>

#include "Datas/Enums.h"

class ItemLevelInfo {
public:
    EffectType effectType = EffectType::Empty;
    double val = 0;
    EffectType effectType2 = EffectType::Empty;  // Empty for every item with one bonus
    double val2 = 0;
};

class ItemLevelConfig {
public:
    // Item id -> level (1 to the item's maximum, no gaps) -> its values.
    tsl::ordered_map<int, tsl::ordered_map<int, ItemLevelInfo>> m_ItemLevel;
    // Substitute item -> cumulative percent; walked by position.
    tsl::ordered_map<int, int> m_ItemDefs;

    void Init();
    // Adds levels beginLv..endLv of an item; a level already present keeps its first row.
    void InitItemLevel(int id, int beginLv, int endLv, EffectType effectType, const std::string& val,
                       EffectType effectType2, const std::string& val2, const std::string& a1,
                       const std::string& b1, const std::string& c1, const std::string& a2,
                       const std::string& b2, const std::string& c2);
    // A fixed value when val is not "0", else c + ((a * L) * L + b * L); 0 for Empty or a missing
    // coefficient.
    static double GetVal(int id, int level, EffectType effectType, const std::string& val,
                         const std::string& a, const std::string& b, const std::string& c);

    const ItemLevelInfo* GetItemLevel(int id, int level) const;  // nullptr when unknown
    int GetMaxLevel(int itemid) const;                           // 0 when unknown
    // A substitute item drawn by its chance.
    int GetItemDefs() const;
    // Vets an item drawn for layer layerNum: an item id (> 1), or the fraction 0.5, 0.7 or 0.94
    // of the drop-weight table to draw from next.
    float CheckDorpItem(int itemid, int layerNum) const;

private:
    void InitItemDefs();
    void InitItemLevels();  // the level table, ItemLevelConfigData.cpp
};
