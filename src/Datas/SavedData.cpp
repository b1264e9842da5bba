/*
 * Creates the player's save record, brings a loaded one up to date and strips it for a new world.
 * CheckData stamps the start, counts the login day and repairs the balances before it needs the
 * tables, then walks the tables and adds the rows the record lacks. Clear works the other way,
 * taking back progress while skill levels and bonds in state B stay. Both use the same helpers for
 * the day and the start states, and both skip their table part while GameConfig has no instance.
 */
#include "Datas/SavedData.h"

#include <climits>
#include <cmath>

#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "platform/engine/Engine.h"

namespace {

// Without a UserControl the time is 0, so a record built that early gets 0 in its time fields.
int64_t Now() { return UserControl::Instance ? UserControl::Instance->GetTime() : 0; }

// CheckData and Clear must agree on these ids, or a reset would give other levels than a new
// record; the rest start at 0.
bool StartsAtLevelOne(int heroId) {
    return heroId == 1000001 || heroId == 1000002 || heroId == 1000003 || heroId == 1010000;
}

InfoState BondStartState(int flag) { return flag == 1 ? InfoState::U : InfoState::N; }

// A fresh counter for today: no cool-down, no videos, the default daily maximum.
void ResetAd(ADInfo& info, int today) {
    info = ADInfo();
    info.d = today;
}

// A counter that reached the top of its type stays there instead of wrapping.
int AddCapped(int value, int add) {
    int out;
    return __builtin_add_overflow(value, add, &out) ? INT_MAX : out;
}

// A balance read from a hand-edited or damaged file: not-a-number, infinite or negative is 0.
void RepairBalance(double& v) {
    // NaN fails v < 0 as well, so that test alone would let it through.
    if (!std::isfinite(v) || v < 0) v = 0;
}
void RepairBalance(int& v) {
    if (v < 0) v = 0;
}

}  // namespace

SavedData::SavedData() {
    Version = platform::Application::version;
    FirstStartTimer = Now();
    MagicArrayNumUpTimer = FirstStartTimer;
}

void SavedData::CheckData() {
    int64_t now = Now();
    LastStartTimer = now;
    StartCount = AddCapped(StartCount, 1);
    int today = ToolsManager::GetDay(now);
    // Any other day counts, a clock set back included; a second start on the same day doesn't.
    if (today != LoginDay) {
        LoginDay = today;
        LoginDayCount = AddCapped(LoginDayCount, 1);
    }
    // Prices compare with these: a balance that is not a plain amount would pass every check.
    for (double* v : {&GoldenCoin, &HGoldenCoin, &HGoldenIngot, &HRuby, &HPearl}) RepairBalance(*v);
    for (int* v : {&GoldenIngot, &RGoldenIngot, &Ruby, &RRuby, &Pearl}) RepairBalance(*v);
    GameConfig* g = GameConfig::Instance;
    if (!g) return;

    // Abyss goals are keyed by the floor they ask for.
    for (const auto& [floor, abyss] : g->m_TaskConfig.GetAbyssInfos())
        if (!AbyssDay.count(floor)) AbyssDay[floor] = 0;

    for (const auto& [id, bond] : g->m_TCConfig.GetFetters())
        if (!FetterDatas.count(id)) FetterDatas[id] = BondStartState(bond.flag);

    for (const auto& [step, row] : g->m_TaskConfig.GetTaskInfos())
        if (!NoviceStep.count(step)) NoviceStep[step] = TaskData();

    for (const auto& [type, rows] : g->m_AchievementConfig.GetAch())
        for (const auto& [id, row] : rows) {
            auto& group = AchievementDatas[row.unlockType];
            // T holds the reward type until a claim turns it into RewardType::E, so only a missing
            // id may be set.
            if (!group.count(id)) group[id].T = row.rewardType;
        }

    for (int t = static_cast<int>(ADType::UpgradeSkills); t <= static_cast<int>(ADType::Achievement); ++t) {
        ADType type = static_cast<ADType>(t);
        if (!ADS.count(type)) ADS[type] = ADInfo();
    }
    for (auto it = ADS.begin(); it != ADS.end(); ++it) {
        int t = static_cast<int>(it->first);
        // Only keys 1 to 10 are daily; it.value() is needed because it->second is read-only in
        // tsl::ordered_map.
        if (t >= 1 && t <= 10 && it->second.d != today) ResetAd(it.value(), today);
    }

    for (const auto& [id, hero] : g->m_HeroConfig.GetHeroInfos()) {
        if (HeroDatas.count(id)) continue;
        HeroData d;
        d.l = StartsAtLevelOne(id) ? 1 : 0;
        d.a = 1;
        for (int skill : hero.skills) d.s[skill] = 0;
        HeroDatas[id] = d;
    }

    for (const auto& [id, building] : g->m_BuildingConfig.GetBuildingInfo()) {
        // A known building keeps its level and only has t2 zeroed, at each load.
        auto it = BuildingDatas.find(id);
        if (it != BuildingDatas.end())
            it.value().t2 = 0;
        else
            BuildingDatas[id] = BuildingData();
    }

    for (const auto& [id, item] : g->m_ItemConfig.GetItemInfos())
        if (!ItemDatas.count(id)) ItemDatas[id] = ItemData();
}

void SavedData::Clear() {
    RGoldenIngot = 0;
    RRuby = 0;
    RChestNum = 0;
    GoldenCoin = 0;
    MaxLayer = 0;
    LayerChest.clear();
    BuildingDatas.clear();
    Store1 = 0;
    Store2 = 0;
    Store4 = 0;
    SHHM = 1;
    SBHM = 1;
    int64_t now = Now();
    int today = ToolsManager::GetDay(now);
    // ADS[t] creates a counter that is missing, so all three end up dated today.
    for (ADType t : {ADType::Store1, ADType::Store2, ADType::Store3}) ResetAd(ADS[t], today);
    MagicArrayNum = AddCapped(MagicArrayNum, 1);
    MagicArrayTimer = 0;
    MagicArrayNumUpTimer = now;
    TCID = 0;
    GameConfig* g = GameConfig::Instance;
    if (!g) return;
    // Only entries of known rows change; entries of removed rows stay as they are.
    for (const auto& [id, hero] : g->m_HeroConfig.GetHeroInfos()) {
        auto it = HeroDatas.find(id);
        if (it == HeroDatas.end()) continue;
        HeroData& d = it.value();
        // d.s isn't touched: skill levels outlast the world, and CalcSkill still counts them.
        d.t = 0;
        d.a = 1;
        d.l = StartsAtLevelOne(id) ? 1 : 0;
    }
    for (auto it = FetterDatas.begin(); it != FetterDatas.end(); ++it) {
        // B stays for good here; other states return to what the table flag gives, so flag 1 means
        // U again.
        if (it->second == InfoState::B) continue;
        if (const FetterInfo* row = g->m_TCConfig.GetFetters(it->first)) it.value() = BondStartState(row->flag);
    }
}
