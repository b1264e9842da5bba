// UserControl: what a kill pays, which chest item a layer holds, the chest-pool draw, the
// deepest layer, the heroes a tap or an auto-summon brings and the caps of the standing heroes.
#include <climits>
#include <cmath>

#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/UserControl.h"
#include "Controls/UserControlDropTable.h"
#include "Datas/Unit.h"
#include "Managers/CalcManager.h"
#include "View/TopBarView.h"

namespace {

double ItemValue(CalcManager* calc, EffectType type) {
    return calc ? calc->GetItemValue(type) : CalcManager::EmptyValue(type);
}

// Without a manager this answers 1, which leaves the coin product unchanged but also makes a cap
// of 1 in GetMaxWarrior and a chance of about 1 percent in GetBraveMan.
double DivineSkillValue(CalcManager* calc, int buildingid) {
    return calc ? calc->GetDivineSkillValue(buildingid) : 1;
}

// The whole part of a cap, 0 for a value that is not a usable count.
int WholeCap(double v) {
    if (!std::isfinite(v) || v <= 0) return 0;
    // Casting a double beyond the int range is undefined, so large values are clamped first; 12.9
    // becomes 12.
    return v >= INT_MAX ? INT_MAX : static_cast<int>(v);
}

// The top bar comes and goes with "Main".
void RefreshMaxLayer() {
    TopBarView* top = BaseControl::Instance ? BaseControl::Instance->GetTopBarView() : nullptr;
    if (top) top->RefreshMaxLayer();
}

constexpr int kHeroTap1 = 1000001;
constexpr int kHeroTap2 = 1000002;
constexpr int kWarrior = 1010000;

}  // namespace

// Credits the coins itself and returns their whole part, so a caller that added the result again
// would pay twice. The balance receives the unrounded amount.
double UserControl::GetDropCoins(const Unit& unit) {
    if (!m_SData || !GameConfig::Instance) return 0;
    const DungeonInfo* row = GameConfig::Instance->m_DungeonConfig.DungeonInfo(unit.layerNum, unit.idx);
    if (!row) return 0;
    CalcManager* calc = m_CalcManager.get();
    double special = 1;
    if (unit.flag) {
        special = ItemValue(calc, EffectType::EP19);
        // A flagged unit pays tenfold when EP19 gives no positive multiplier.
        if (special <= 0) special = 10;
    }
    const double goldenIngot = calc ? calc->GetGoldenIngotValue(EffectType::EP27) : 1;
    const double ruby = calc ? calc->GetRubyValue(EffectType::EP44) : 1;
    const double coins = row->coin * goldenIngot * ItemValue(calc, EffectType::EP18) *
                         DivineSkillValue(calc, 2020003) * special * ruby;
    AddGoldenCoin2(coins, false);
    // Counts the kill; the argument is ignored.
    SetPlayerExp(0);
    const int layer = unit.layerNum;
    if (layer % 10 == 0 && layer != 50 && layer != 100 &&
        ItemValue(calc, EffectType::EP24) > ToolsManager::GetRandom(1.0f, 100.0f)) {
        // 0 draws by the deepest layer of this world, not by the layer of the killed unit.
        int id = OpenItem(0);
        if (id != 0) AddChest(id, false);
    }
    return std::floor(coins);
}

// Leaves at most one item in the list, and whatever the caller had in it is dropped.
void UserControl::GetDropItem(int layerNum, std::vector<int>& items) {
    items.clear();
    const int worlds = GetMagicArrayNum();
    int id = 0;
    bool listed = false;
    for (const droptable::Row& row : droptable::kRows) {
        if (row.layer != layerNum || worlds < row.minWorlds || worlds > row.maxWorlds) continue;
        // A listed layer never falls through to the bands, even when its pool draw yields nothing.
        listed = true;
        switch (row.kind) {
            case droptable::Kind::Item:
                id = row.item;
                break;
            case droptable::Kind::Split:
                id = ToolsManager::GetRandom(0, 100) < row.chance ? row.item : row.item2;
                break;
            case droptable::Kind::Open:
                id = OpenItem(layerNum);
                break;
        }
        break;
    }
    if (!listed && worlds >= droptable::kBandMinWorlds && layerNum % 10 == 0) {
        for (const droptable::Band& band : droptable::kBands) {
            if (layerNum < band.from || layerNum > band.to) continue;
            if (layerNum % 50 == 0) {
                id = OpenItem(layerNum);
            } else {
                // The divisor is a double, so the division keeps its fraction. Layer 210 gives 210
                // / 38 + 12, about 17.5, times EP24, read as a percentage.
                const double chance = (layerNum / band.divisor + band.offset) *
                                      ItemValue(m_CalcManager.get(), EffectType::EP24);
                if (chance >= ToolsManager::GetRandom(0.0f, 100.0f)) id = OpenItem(layerNum);
            }
            break;
        }
    }
    if (id != 0) items.push_back(id);
}

// Turns depth into the share of the pool that may be drawn from. Layer 500 gives 0.4 to 0.45, so
// with 40 entries the draw covers the first 16 to 18. From layer 1250 the whole pool is open.
int UserControl::OpenItem(int layerNum) {
    if (layerNum == 0) layerNum = GetMaxLayer();
    if (layerNum < 50) return 0;
    double f;
    if (layerNum >= 1250) {
        f = 1;
    } else if (layerNum >= 200 && layerNum <= 1000 && ToolsManager::GetRandom(0.0f, 100.0f) <= 0.75f) {
        // On layers 200 to 1000, about 0.75 percent of draws reach at least 0.8 of the pool
        // whatever the depth.
        f = 0.8 + ToolsManager::GetRandom(0.0f, 0.05f);
    } else {
        f = layerNum / 1250.0 + ToolsManager::GetRandom(0.0f, 0.05f);
    }
    if (f > 1) f = 1;
    float x = static_cast<float>(f);
    // A fraction asks for another draw from a smaller part of the pool, three draws at most.
    for (int draw = 0; draw < 3; ++draw) {
        // The result has three meanings: 0 is nothing, above 1 is an item id, and anything between
        // is the fraction for the next draw.
        x = GetItemPoint(x, layerNum);
        if (x == 0 || x > 1) break;
    }
    // Still a fraction after the last draw, so no item came out.
    if (x <= 1) return 0;
    return static_cast<int>(x);
}

// Ids travel as float beside the fractions; seven-digit ids such as 7010004 stay exact because
// float holds every integer up to 16777216.
float UserControl::GetItemPoint(float fraction, int layerNum) {
    if (!GameConfig::Instance) return 0;
    auto& points = GameConfig::Instance->m_ItemConfig.GetItemPoints();
    const int n = static_cast<int>(points.size());
    if (n == 0) return 0;
    const float nf = static_cast<float>(n) * fraction;
    if (!(nf > 0) || nf >= n + 1.0f) return 0;  // k would be <= 0 or > n
    const int k = static_cast<int>(nf);
    if (k <= 0 || k > n) return 0;
    // The upper bound is exclusive, so k equal to n can pick the last entry without passing it.
    // The order of the pool matters, since only its first k entries take part.
    const int pick = ToolsManager::GetRandom(0, k);
    const int itemid = (points.begin() + pick)->first;
    return GameConfig::Instance->m_ItemLevelConfig.CheckDorpItem(itemid, layerNum);
}

// True while the layer has not been marked by SetLayerChest: no entry, or one other than 1.
bool UserControl::GetLayerChest(int layer) const {
    if (!m_SData) return false;
    auto it = m_SData->LayerChest.find(layer);
    return it == m_SData->LayerChest.end() || it->second != 1;
}

void UserControl::SetLayerChest(int layer) {
    if (!m_SData) return;
    auto it = m_SData->LayerChest.find(layer);
    if (it == m_SData->LayerChest.end())
        m_SData->LayerChest.insert({layer, 1});
    else if (it->second != 1)
        it.value() = 1;
}

// A value of 1 or less moves one layer on; a larger one is the target layer itself, not an
// increment. From layer 37, 1 gives 38 and 50 gives 50.
int UserControl::AddMaxLayer(int value) {
    if (!m_SData || !GameConfig::Instance) return GetMaxLayer();
    const int last = GameConfig::Instance->m_DungeonConfig.GetDungeonMaxLevel();
    // Widened to 64 bits so the increment cannot overflow before the cap is applied.
    int64_t layer = value <= 1 ? static_cast<int64_t>(m_SData->MaxLayer) + 1 : value;
    if (layer > last) layer = last;
    m_SData->MaxLayer = static_cast<int>(layer);
    // The historical maximum only rises here, while MaxLayer can be set lower.
    if (m_SData->HMaxLayer < m_SData->MaxLayer) m_SData->HMaxLayer = m_SData->MaxLayer;
    RefreshMaxLayer();
    return m_SData->MaxLayer;
}

int UserControl::GetSealNum() const {
    const int layer = GetMaxLayer();
    return layer <= 20 ? 0 : layer - 20;
}

int UserControl::GetBraveMan() {
    CalcManager* calc = m_CalcManager.get();
    // The second chance gets its own draw and counts only after the first fails: with 10 and 10,
    // the results are about 10 and 9 percent.
    if (DivineSkillValue(calc, 2010003) >= ToolsManager::GetRandom(0.0f, 100.0f)) return kHeroTap1;
    if (DivineSkillValue(calc, 2010004) >= ToolsManager::GetRandom(0.0f, 100.0f)) return kHeroTap2;
    return kWarrior;
}

int UserControl::GetAutoMan() {
    CalcManager* calc = m_CalcManager.get();
    const double a = ItemValue(calc, EffectType::EP50);
    const double b = ItemValue(calc, EffectType::EP51);
    if (a <= 0 && b <= 0) return kWarrior;
    const float r = ToolsManager::GetRandom(0.0f, 1.0f);
    // One draw serves both chances, which are fractions of 1 here, not percentages. With a = 0.2
    // and b = 0.3, up to 0.2 gives the first hero, from 0.7 the second, and between them the
    // warrior. If the ranges overlap, the first wins.
    if (a >= r) return kHeroTap1;
    if (r >= 1 - b) return kHeroTap2;
    return kWarrior;
}

int UserControl::GetMaxWarrior() { return WholeCap(DivineSkillValue(m_CalcManager.get(), 2010001)); }
int UserControl::GetMaxSoldier() { return WholeCap(DivineSkillValue(m_CalcManager.get(), 2010008)); }

void UserControl::SetPlayerExp(double) {
    if (!m_SData) return;
    // Each call adds exactly one kill to both counters, and rounding keeps them whole.
    m_SData->HkillNum = std::nearbyint(m_SData->HkillNum + 1);
    m_SData->IsKillNum = std::nearbyint(m_SData->IsKillNum + 1);
}
