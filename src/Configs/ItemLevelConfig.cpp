/*
 * Holds the effect values of each item per level and decides what a drawn item turns into. Init
 * fills the substitute table and the level table, and both must be ready before CheckDorpItem is
 * called. That method takes an item id and a layer, reads the owned levels from the player's save,
 * and applies a rule chosen by the id. It answers with the same item, another item, or a fraction
 * below 1 that is no item id.
 */
#include "Configs/ItemLevelConfig.h"

#include "Common/ToolsManager.h"
#include "Controls/UserControl.h"

void ItemLevelConfig::Init() {
    InitItemDefs();
    InitItemLevels();
}

void ItemLevelConfig::InitItemDefs() {
    const int rows[][2] = {{7010004, 37}, {7010001, 60}, {7010016, 65}, {7010017, 70},
                           {7010018, 73}, {7010019, 76}, {7010028, 81}, {7010038, 86},
                           {7010040, 87}, {7010005, 92}, {7010002, 97}, {7010045, 98},
                           {7010039, 99}, {7010079, 100}};
    // The second number is a running total, not a single chance: 7010001 ends at 60 after 37, so
    // it covers 23 of the 100 values. GetItemDefs needs to meet the rows in this ascending order.
    for (const auto& r : rows) m_ItemDefs.emplace(r[0], r[1]);
}

void ItemLevelConfig::InitItemLevel(int id, int beginLv, int endLv, EffectType effectType,
                                    const std::string& val, EffectType effectType2,
                                    const std::string& val2, const std::string& a1,
                                    const std::string& b1, const std::string& c1,
                                    const std::string& a2, const std::string& b2,
                                    const std::string& c2) {
    auto& levels = m_ItemLevel[id];
    // Guards the size calculation: with endLv below beginLv the difference would be negative and
    // turn into a huge size_t.
    if (endLv >= beginLv) levels.reserve(levels.size() + static_cast<size_t>(endLv - beginLv + 1));
    for (int lv = beginLv; lv <= endLv; ++lv) {
        ItemLevelInfo info;
        info.effectType = effectType;
        info.val = GetVal(id, lv, effectType, val, a1, b1, c1);
        info.effectType2 = effectType2;
        info.val2 = GetVal(id, lv, effectType2, val2, a2, b2, c2);
        levels.emplace(lv, info);
    }
}

double ItemLevelConfig::GetVal(int, int level, EffectType effectType, const std::string& val,
                               const std::string& a, const std::string& b, const std::string& c) {
    if (effectType == EffectType::Empty) return 0;
    // The text "0" marks a value to be computed from the coefficients. The comparison is textual,
    // so "0.0" would count as a constant.
    if (val != "0") return ToolsManager::ParseDouble(val);
    if (a.empty() || b.empty() || c.empty()) return 0;
    const double A = ToolsManager::ParseDouble(a);
    const double B = ToolsManager::ParseDouble(b);
    const double C = ToolsManager::ParseDouble(c);
    const double L = level;
    // With A = 0.5, B = 2, C = 10 at level 4 this gives 10 + (8 + 8) = 26.
    return C + ((A * L) * L + B * L);
}

const ItemLevelInfo* ItemLevelConfig::GetItemLevel(int id, int level) const {
    auto it = m_ItemLevel.find(id);
    if (it == m_ItemLevel.end()) return nullptr;
    auto lv = it->second.find(level);
    return lv == it->second.end() ? nullptr : &lv->second;
}

int ItemLevelConfig::GetMaxLevel(int itemid) const {
    auto it = m_ItemLevel.find(itemid);
    // The number of entries equals the top level only when an item's levels run from 1 without
    // gaps.
    return it == m_ItemLevel.end() ? 0 : static_cast<int>(it->second.size());
}

int ItemLevelConfig::GetItemDefs() const {
    const int r = ToolsManager::GetRandom(1, 101);
    // The first total that reaches r wins, so r from 38 to 60 picks 7010001.
    for (const auto& [item, percent] : m_ItemDefs)
        if (percent >= r) return item;
    return 7010004;
}

float ItemLevelConfig::CheckDorpItem(int itemid, int layerNum) const {
    SavedData* sd = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    // An item without a save entry (or no player state at all) reads as not owned.
    auto level = [sd](int id) {
        if (!sd) return 0;
        auto it = sd->ItemDatas.find(id);
        return it == sd->ItemDatas.end() ? 0 : it->second.l;
    };
    const int h = level(itemid);
    const int L = layerNum;
    // Rolled once, so every test of a within a case sees the same number; a branch after a <= 83
    // has failed works with 84 or more.
    const int a = ToolsManager::GetRandom(0, 100);
    const bool L50 = L % 50 == 0;
    const bool L100 = L % 100 == 0;

    // Item ids stay below 2^24, so a float holds them exactly and they convert back without loss.
    float result = static_cast<float>(itemid);
    // The substitute is taken as it comes; its own rule in the switch is not applied.
    auto reroll = [&] { result = static_cast<float>(GetItemDefs()); };
    // Keeps the drawn item from layer g on and replaces it on shallower layers.
    auto gate = [&](int g) {
        if (L < g) reroll();
    };
    auto item = [&](int id) { result = static_cast<float>(id); };
    // Warrior gear first pulls the coin-minting item along once it lags behind.
    auto mintLags = [&] {
        // The test for 400 comes first and also rules out a division by zero. At h = 400 the other
        // item lags up to level 259 (0.6475) and no longer at 260.
        return h >= 400 && static_cast<float>(level(7010045)) / static_cast<float>(h) < 0.65f;
    };

    switch (itemid) {
        case 7010001:
            if (mintLags()) item(7010045);
            else if (L >= 501 && L50) {
                if (a > 25) item(7010002);
                else result = 0.7f;
            }
            break;
        case 7010004:
            if (mintLags()) item(7010045);
            else if (level(7010001) < h / 2) {
                if (a <= 45) item(7010001);
            } else if (L >= 501 && L50) {
                if (a > 25) item(7010005);
                else result = 0.7f;
            }
            break;
        case 7010003:
        case 7010006:
            if (L <= 599) item(a > 50 ? 7010005 : 7010002);
            break;
        case 7010009:
        case 7010069:
            if (h < 10) break;
            // At h = 10 the gate is 40 * 10 + 150 = 550.
            if (a <= (itemid == 7010009 ? 83 : 85) || !L50) reroll();
            else gate(40 * h + 150);
            break;
        case 7010011:
        case 7010012:
        case 7010013:
        case 7010014:
            if (a <= 83 || !L50) reroll();
            else if (h == 0) gate(350);
            else if (h == 1) gate(500);
            break;
        case 7010020:
            // Too early a layer yields a fixed item here, not a random substitute; at h = 2 the
            // limit is 328.
            if (L < 39 * h + 250) item(7010001);
            break;
        case 7010023:
        case 7010029:
        case 7010031:
        case 7010033:
            if (L >= 210 && a <= 70) reroll();
            break;
        case 7010035:
        case 7010036:
            // The gate rises with the owned level, with extra jumps between bands. As only
            // multiples of 100 pass, it rounds up in effect: h = 5 gives 477, so layer 500 is the
            // first to qualify.
            if (a <= 83 || !L100) reroll();
            else if (h <= 2) gate(33 * h + 132);
            else if (h == 3) gate(331);
            else if (h == 4) gate(364);
            else if (h <= 9) gate(33 * h + 312);
            else if (h <= 24) gate(33 * h + 402);
            else if (h <= 34) gate(33 * h + 492);
            else gate(33 * h + 572);
            break;
        case 7010041:
        case 7010042:
            // Same scheme with steeper steps: h = 10 gives 721, which means layer 800.
            if (a <= 83 || !L100) reroll();
            else if (h <= 2) gate(36 * h + 101);
            else if (h == 3) gate(309);
            else if (h == 4) gate(354);
            else if (h <= 9) gate(36 * h + 271);
            else if (h <= 24) gate(36 * h + 361);
            else if (h <= 34) gate(36 * h + 441);
            else gate(36 * h + 521);
            break;
        case 7010044:
            // From level 20 the bar sinks with depth: layer 1000 gives 90 - 5 = 85, so a roll of
            // 86 or more keeps the item. From layer 1200 it is 83 or lower, which the first test
            // has already ruled out.
            if (a <= 83 || !L50) reroll();
            else if (h == 0 && L <= 249) reroll();
            else if (h == 1 && L <= 299) reroll();
            else if (h <= 1) break;
            else if (h <= 5) gate(35 * h + 350);
            else if (h <= 19) gate(35 * h + 450);
            else if (a <= 90 - L / 167) reroll();
            break;
        case 7010045:
            // The item itself survives only on multiples of 50 up to layer 500 with a roll of at
            // most 80.
            if ((sd ? sd->MagicArrayNum : 0) == 0) reroll();
            else if (L <= 500 && L50) {
                if (a > 80) result = 0.94f;
            } else result = 0.94f;
            break;
        case 7010046:
            if (h == 0) break;
            if (h <= 4) gate(4 * h + 100);
            else if (h <= 9) gate(4 * h + 150);
            else if (h <= 39) gate(4 * h + 220);
            else if (h <= 59) gate(4 * h + 290);
            else if (h <= 69) gate(4 * h + 360);
            else gate(4 * h + 430);
            break;
        case 7010048:
            // The gate grows quadratically: h = 2 gives (12 + 90) * 2 + 110 = 314, so layer 350 is
            // the first to qualify.
            if (a <= 83 || !L50) reroll();
            else if (h <= 6) gate((6 * h + 90) * h + 110);
            else if (h == 7) gate(1184);
            else if (h == 8) gate(1364);
            else gate((7 * h + 90) * h + 360);
            break;
        case 7010049: {
            // This item depends on the level of 7010048, which must be at least 3. With k = 10 and
            // h = 30 the layer limit is 310, and below it only a roll above 93 keeps the item.
            const int k = level(7010048);
            if (k <= 2 || !L50) result = 0.7f;
            else if (L < 7 * h - k + 110 && 98 - 0.5 * k >= a) result = 0.7f;
            break;
        }
        case 7010051:
        case 7010068:
        case 7010070:
        case 7010072:
        case 7010075:
        case 7010078: {
            // Found once from a depth on, then only on multiples of 50 past a rising gate.
            int first = 0, per = 0, base = 0;
            switch (itemid) {
                case 7010051: first = 140, per = 41, base = 240; break;
                case 7010068: first = 140, per = 15, base = 140; break;
                case 7010070: first = 180, per = 18, base = 180; break;
                case 7010072: first = 200, per = 16, base = 200; break;
                case 7010075: first = 180, per = 51, base = 260; break;
                default: first = 300, per = 18, base = 300; break;
            }
            // For 7010051 at h = 2 the gate is 41 * 2 + 240 = 322, reached in effect at layer 350.
            if (h >= 1 && !L50) reroll();
            else if (h == 0) gate(first);
            else gate(per * h + base);
            break;
        }
        case 7010052:
        case 7010053:
        case 7010076:
        case 7010077:
        case 7010084: {
            int per = 0, base = 0;
            switch (itemid) {
                case 7010052: per = 45, base = 230; break;
                case 7010053: per = 49, base = 210; break;
                case 7010076: per = 50, base = 250; break;
                case 7010077: per = 65, base = 260; break;
                default: per = 56, base = 250; break;
            }
            // Unlike the group above, even the first copy needs a multiple of 50: 7010052 has gate
            // 230 at h = 0, so it starts at layer 250.
            if (!L50) reroll();
            else gate(per * h + base);
            break;
        }
        case 7010057:
            if (!L100) reroll();
            else if (h <= 9) gate(100 * h + 550);
            else if (L >= 1500 && a <= 50) result = 0.94f;
            break;
        case 7010058:
            if (!L100) reroll();
            else if (h <= 15) gate(50 * h + 400);
            else if (L >= 1200 && a <= 50) result = 0.94f;
            break;
        case 7010063:
            // Past the gate (270 at h = 2) a roll above 30 keeps the item at once; lower rolls
            // keep it only below level 24.
            if (h == 0) gate(160);
            else if (L < 35 * h + 200) reroll();
            else if (a > 30) break;
            else if (h >= 24) reroll();
            break;
        case 7010065:
            if (h < 9999) result = 0.5f;
            break;
        case 7010071:
            if (h == 0) gate(150);
            else if (L < 20 * h + 200) reroll();
            else if (a > 30) break;
            else if (h >= 15) reroll();
            break;
        case 7010073:
            // Up to level 4 each owned level moves the first possible layer up by 100, from 200 at
            // h = 0 to 600 at h = 4.
            if (!L100) result = 0.94f;
            else if ((h == 0 && L <= 199) || (h == 1 && L <= 299) || (h == 2 && L <= 399) ||
                     (h == 3 && L <= 499) || (h == 4 && L <= 599))
                result = 0.94f;
            else if (h >= 4 && L >= 600 && a <= 50) result = 0.94f;
            break;
        case 7010074:
            if (L < 23 * h + 250) reroll();
            break;
        case 7010079:
        case 7010081: {
            const int base = itemid == 7010079 ? 100 : 150;
            if (h <= 200) {
                gate(h + base);
            } else {
                // The factor on the level grows with h, and each bar applies only up to its own
                // layer; beyond layer 901 none is left. For 7010079 at h = 500 the second bar is
                // 700, so layer 650 is replaced.
                const double hd = h;
                const double Ld = L;
                if ((L <= 400 && 1.1 * hd + base > Ld) || (L <= 700 && h >= 401 && 1.2 * hd + base > Ld) ||
                    (L <= 901 && h >= 701 && 1.3 * hd + base > Ld))
                    reroll();
            }
            break;
        }
        case 7010080:
        case 7010082: {
            const int claimed = UserControl::Instance ? UserControl::Instance->GetAchievementDatasCount() : 0;
            if (L <= (itemid == 7010080 ? 299 : 499)) reroll();
            else if (claimed < 5 * h + 5) reroll();
            break;
        }
        case 7010083:
            gate(36 * h + 150);
            break;
        case 7010085: {
            const int k = level(7010083);
            // Needs 7010083 at level 2 or higher; at h = 10 the gate is 370, so layer 400 is the
            // first to qualify.
            if (k <= 1 || !L50) reroll();
            else gate(7 * h + 300);
            break;
        }
        default:
            break;
    }

    // At its top level the drawn item is always swapped for a substitute.
    if (h >= GetMaxLevel(itemid)) result = static_cast<float>(GetItemDefs());
    // The top-level swap overrides whatever the switch chose, fractions included. An id without
    // level data has a maximum of 0, so it is swapped even when not owned.
    return result;
}
