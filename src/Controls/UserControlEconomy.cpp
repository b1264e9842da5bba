// UserControl: currencies, rewards, the chest queue, bond states, achievement states, daily
// counters and the read accessors of the player state.
#include <charconv>
#include <climits>
#include <cmath>

#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/AudioSourceControl.h"
#include "Controls/BaseControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "View/LiftBarView.h"
#include "View/TopBarView.h"

namespace {

// What the accessors hand out before a record exists (between loads, in tests).
template <class M>
M& EmptyMap() {
    // One static map exists per map type, so callers for the same type share it. Clearing it on
    // every call drops whatever an earlier caller wrote through the reference, and the next caller
    // starts with an empty map.
    static M m;
    m.clear();
    return m;
}

// Coins and "H" totals keep three decimals, ties to even; huge values pass unchanged.
double Round3(double v) {
    // From 1e16 on a double has no fractional digits left to round, and for the largest values the
    // multiplication by 1000 would overflow to infinity. Below that, 2.0625 becomes 2062.5, ties
    // to 2062 and comes back as 2.062.
    if (std::fabs(v) >= 1e16) return v;
    return std::nearbyint(v * 1000.0) / 1000.0;
}

// Int balances stop at INT_MAX instead of wrapping.
int SaturatingAdd(int balance, int amount) { return balance > INT_MAX - amount ? INT_MAX : balance + amount; }

// The whole part of a reward amount, when it is a usable count: finite, above 0, within int.
bool WholeAmount(double v, int& out) {
    // NaN has to go first: both comparisons below are false for it, so it would reach the cast,
    // which is undefined for NaN.
    if (!std::isfinite(v)) return false;
    double w = std::trunc(v);
    // Tested after truncation, so 0.9 becomes 0 and is refused while 2.9 counts as 2. On refusal
    // out keeps its old value.
    if (w <= 0 || w > INT_MAX) return false;
    out = static_cast<int>(w);
    return true;
}

// Shortest decimal form, never in exponent notation ("3", "2.5").
std::string ShortDecimal(double v) {
    // Fixed notation of a double can need over 300 characters, for very large and for very small
    // values. to_chars writes no terminating zero, hence the string built from the pointer range.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

// The alert layer and the bars come and go with "Main"; the record changes also while they are away.
void Alert(const std::string& text) {
    if (TipsControl::Instance) TipsControl::Instance->ShowAlart(text, 1.5f);
}
void CurrencyToast(RewardType type, double val) {
    if (TipsControl::Instance) TipsControl::Instance->ShowCurrencyInfo(type, val);
}
void ItemToast(const ItemInfo& row, int lv) {
    if (TipsControl::Instance) TipsControl::Instance->ShowItemInfo(row, lv);
}
// Null while there is no BaseControl; the refresh helpers then do nothing, so a balance change
// never depends on the bar being there.
TopBarView* TopBar() { return BaseControl::Instance ? BaseControl::Instance->GetTopBarView() : nullptr; }
void RefreshGoldenCoin() {
    if (TopBarView* top = TopBar()) top->RefreshGoldenCoin();
}
void RefreshGoldenIngot() {
    if (TopBarView* top = TopBar()) top->RefreshGoldenIngot();
}
void RefreshRuby() {
    if (TopBarView* top = TopBar()) top->RefreshRuby();
}
void RefreshChest() {
    LiftBarView* left = BaseControl::Instance ? BaseControl::Instance->GetLiftBarView() : nullptr;
    if (left) left->RefreshChest();
}

ItemInfo* ItemRow(int id) {
    return GameConfig::Instance ? GameConfig::Instance->m_ItemConfig.GetItemInfos(id) : nullptr;
}

}  // namespace

// ---- read accessors ----

const tsl::ordered_map<int, InfoState>& UserControl::GetFetterDatas() const {
    return m_SData ? m_SData->FetterDatas : EmptyMap<tsl::ordered_map<int, InfoState>>();
}

// Hands out the live map, so edits through it change the record directly. Without a record they
// land in the shared empty map and are lost at the next call.
tsl::ordered_map<int, HeroData>& UserControl::GetHeroDatas() {
    return m_SData ? m_SData->HeroDatas : EmptyMap<tsl::ordered_map<int, HeroData>>();
}

// Null means no record or no such hero. The pointer leads into the map's own storage, so do not
// keep it across an erase or a reload of the record.
HeroData* UserControl::GetHeroDatas(int id) {
    if (!m_SData) return nullptr;
    auto it = m_SData->HeroDatas.find(id);
    return it == m_SData->HeroDatas.end() ? nullptr : &it.value();
}

tsl::ordered_map<int, ItemData>& UserControl::GetItemDatas() {
    return m_SData ? m_SData->ItemDatas : EmptyMap<tsl::ordered_map<int, ItemData>>();
}

ItemData* UserControl::GetItemDatas(int id) {
    if (!m_SData) return nullptr;
    auto it = m_SData->ItemDatas.find(id);
    return it == m_SData->ItemDatas.end() ? nullptr : &it.value();
}

tsl::ordered_map<int, BuildingData>& UserControl::GetBuildingDatas() {
    return m_SData ? m_SData->BuildingDatas : EmptyMap<tsl::ordered_map<int, BuildingData>>();
}

BuildingData* UserControl::GetBuildingDatas(int id) {
    if (!m_SData) return nullptr;
    auto it = m_SData->BuildingDatas.find(id);
    return it == m_SData->BuildingDatas.end() ? nullptr : &it.value();
}

// A getter that also repairs: a negative balance is written back as 0, which is why it is not
// const.
int UserControl::GetGoldenIngot() {
    if (!m_SData) return 0;
    if (m_SData->GoldenIngot <= 0) m_SData->GoldenIngot = 0;
    return m_SData->GoldenIngot;
}

double UserControl::GetRuby() const { return m_SData ? m_SData->Ruby : 0; }
int UserControl::GetMagicArrayNum() const { return m_SData ? m_SData->MagicArrayNum : 0; }
double UserControl::GetKillNum() const { return m_SData ? m_SData->HkillNum : 0; }
double UserControl::GetGoldenCoin() const { return m_SData ? m_SData->GoldenCoin : 0; }
double UserControl::GetHistoryCoin() const { return m_SData ? m_SData->HGoldenCoin : 0; }
int UserControl::GetGameTimer() const { return m_SData ? m_SData->GameTimer : 0; }
int UserControl::GetMagicArrayTimer() const { return m_SData ? m_SData->MagicArrayTimer : 0; }
int UserControl::GetHistoryMaxLayer() const { return m_SData ? m_SData->HMaxLayer : 0; }

// 0 covers three cases alike: no record, an unknown hero, and a skill the hero does not have.
int UserControl::GetHeroSkill(int heroid, int skillid) const {
    if (!m_SData) return 0;
    auto it = m_SData->HeroDatas.find(heroid);
    return it == m_SData->HeroDatas.end() ? 0 : it->second.GetSkillLevel(skillid);
}

// Counts owned items only; entries at level 0 stay in the map but do not count, so this can be
// less than the map's size.
int UserControl::GetItemDatasCount() const {
    if (!m_SData) return 0;
    int n = 0;
    for (const auto& [id, data] : m_SData->ItemDatas)
        if (data.l > 0) ++n;
    return n;
}

// ---- gains ----

void UserControl::AddGoldenCoin2(double amount, bool toast) {
    // A balance that is already infinite or NaN is left alone, since adding to it and rounding
    // could not make it a number again.
    if (!m_SData || !std::isfinite(amount) || amount <= 0 || !std::isfinite(m_SData->GoldenCoin)) return;
    m_SData->GoldenCoin = Round3(m_SData->GoldenCoin + amount);
    // The H total takes gains only; ReduceGoldenCoin2 does not touch it, so it can exceed the
    // balance.
    m_SData->HGoldenCoin = Round3(m_SData->HGoldenCoin + amount);
    RefreshGoldenCoin();
    if (toast) CurrencyToast(RewardType::GC, amount);
}

void UserControl::AddGoldenIngot2(int amount, bool toast) {
    // The check for a positive amount also protects SaturatingAdd, whose INT_MAX - amount would
    // overflow for a negative one.
    if (!m_SData || amount <= 0) return;
    m_SData->GoldenIngot = SaturatingAdd(m_SData->GoldenIngot, amount);
    m_SData->RGoldenIngot = SaturatingAdd(m_SData->RGoldenIngot, amount);
    // Kept as a double, so it goes on counting where the two int fields stop at INT_MAX.
    m_SData->HGoldenIngot = Round3(m_SData->HGoldenIngot + amount);
    // With toast off a text alert appears instead, unlike coins, where toast off means silence.
    if (toast)
        CurrencyToast(RewardType::GI, amount);
    else
        Alert("恭喜您获得金砖:" + ToolsManager::NumFormat(amount));
    RefreshGoldenIngot();
    CalcStartCoroutine(CalcType::ReGoldenIngot, 0.1f);
}

void UserControl::AddRuby2(int amount, bool toast) {
    // Same scheme as the ingots: the balance and the R counter saturate, the H total is a rounded
    // double, and toast chooses between the two kinds of message.
    if (!m_SData || amount <= 0) return;
    m_SData->Ruby = SaturatingAdd(m_SData->Ruby, amount);
    m_SData->HRuby = Round3(m_SData->HRuby + amount);
    m_SData->RRuby = SaturatingAdd(m_SData->RRuby, amount);
    RefreshRuby();
    if (toast)
        CurrencyToast(RewardType::R, amount);
    else
        Alert("恭喜您获得红宝石:" + ToolsManager::NumFormat(amount));
    CalcStartCoroutine(CalcType::ReRuby, 0.1f);
}

// Unlike ingots and rubies, a pearl gain refreshes no bar and requests no recalculation.
void UserControl::AddPearl(int amount, bool toast) {
    if (!m_SData || amount <= 0) return;
    m_SData->Pearl = SaturatingAdd(m_SData->Pearl, amount);
    m_SData->HPearl = Round3(m_SData->HPearl + amount);
    if (toast)
        CurrencyToast(RewardType::P, amount);
    else
        Alert("恭喜您获得珍珠:" + ToolsManager::NumFormat(amount));
}

// ---- spends ----

bool UserControl::ReduceGoldenCoin2(double amount) {
    // NaN must be caught here: the comparison below would be false for it, and the subtraction
    // would turn the balance into NaN.
    if (!m_SData || !std::isfinite(amount) || amount <= 0 || !std::isfinite(m_SData->GoldenCoin))
        return false;
    if (m_SData->GoldenCoin < amount) return false;
    // Not rounded, so a binary remainder can stay (0.3 - 0.1 gives 0.19999999999999998) until the
    // next gain rounds the balance. No bar refresh or message happens here; the caller gets only
    // the result.
    m_SData->GoldenCoin -= amount;
    return true;
}

bool UserControl::ReduceGoldenIngot2(int amount) {
    if (!m_SData || amount <= 0) return false;
    // Checked before subtracting, so a refused payment changes nothing and a granted one cannot
    // push the balance below 0. Paying the exact balance is allowed. Callers should hand over the
    // goods only on true.
    if (m_SData->GoldenIngot < amount) {
        Alert(Def::lc->GetText(TextType::BText4));
        return false;
    }
    m_SData->GoldenIngot -= amount;
    RefreshGoldenIngot();
    CalcStartCoroutine(CalcType::ReGoldenIngot, 0.1f);
    return true;
}

bool UserControl::ReduceRuby2(int amount) {
    if (!m_SData || amount <= 0) return false;
    // A shortage shows its own text and leaves the balance, bar and calculations as they were.
    if (m_SData->Ruby < amount) {
        Alert(Def::lc->GetText(TextType::BText11));
        return false;
    }
    m_SData->Ruby -= amount;
    RefreshRuby();
    CalcStartCoroutine(CalcType::ReRuby, 0.1f);
    return true;
}

bool UserControl::ReducePearl(int amount) {
    if (!m_SData || amount <= 0) return false;
    if (m_SData->Pearl < amount) {
        Alert(Def::lc->GetText(TextType::BText2));
        return false;
    }
    m_SData->Pearl -= amount;
    return true;
}

// ---- rewards and items ----

bool UserControl::ReceiveRewards(RewardType type, double rewardLv, double value, ADType adType, bool toast) {
    if (!m_SData) return false;
    // Any ad purpose other than Empty doubles the reward; which purpose it was makes no difference
    // here.
    const bool ad = adType != ADType::Empty;
    int whole = 0;
    switch (type) {
        case RewardType::GC: {
            if (!GameConfig::Instance) return false;
            // For coins, value is an input to the config's formula rather than the amount itself.
            double coins = GameConfig::Instance->GetRewardGoldenCoin(value);
            if (ad) coins *= 2;
            // AddGoldenCoin2 returns nothing and silently ignores such amounts, so they are caught
            // here to let the caller see false.
            if (!std::isfinite(coins) || coins <= 0) return false;
            AddGoldenCoin2(coins, toast);
            return true;
        }
        case RewardType::GI:
            // Doubled before truncation: 2.5 pays 2 without an ad but 5 with one, and 0.5 is
            // refused without an ad but pays 1 with one.
            if (!WholeAmount(ad ? value * 2 : value, whole)) return false;
            AddGoldenIngot2(whole, toast);
            return true;
        case RewardType::R:
            if (!WholeAmount(ad ? value * 2 : value, whole)) return false;
            AddRuby2(whole, toast);
            return true;
        case RewardType::I:
            // Here value is an item id, so it must not be doubled; the ad bonus goes into the
            // number of levels instead.
            if (!WholeAmount(value, whole) || !ItemRow(whole)) return false;
            AddItem(whole, ad ? 2 : 1);  // a maxed item still counts as granted
            return true;
        case RewardType::C: {
            // Changes value itself because the alert below prints it: 1.5 with an ad gives 3 draws
            // and the text "3".
            if (ad) value *= 2;
            if (!WholeAmount(value, whole)) return false;
            // Casting a double outside the int range is undefined, so the layer is bounded first.
            // Negative layers pass through to OpenItem.
            if (!std::isfinite(rewardLv) || std::fabs(rewardLv) >= INT_MAX) return false;
            const int layer = static_cast<int>(rewardLv);
            for (int i = 0; i < whole; ++i) {
                int id = OpenItem(layer);
                // Each chest is a separate draw, and 0 means no item was found. Toasts are off
                // because one alert sums up the whole batch.
                if (id != 0) AddChest(id, false);
            }
            // The count asked for, also when a draw found nothing.
            Alert("恭喜您获得" + ShortDecimal(value) + "个宝箱");
            return true;
        }
        // E and P end here: this method does not hand out pearls.
        default:
            return false;
    }
}

bool UserControl::AddItem(int itemid, int levels) {
    if (!m_SData || !GameConfig::Instance) return false;
    ItemData* data = GetItemDatas(itemid);
    ItemInfo* row = ItemRow(itemid);
    // The item needs both a saved entry and a config row; a missing entry is not created.
    if (!data || !row || levels <= 0) return false;
    const int max = GameConfig::Instance->m_ItemLevelConfig.GetMaxLevel(itemid);
    const int cur = data->l;
    if (cur >= max) return false;
    // Compares against the room left instead of adding first, so a huge levels value cannot
    // overflow. With max 10, level 8 and 5 more levels, 5 >= 2 gives 10, and the toast reports 2.
    const int now = levels >= max - cur ? max : cur + levels;
    data->l = now;
    // Starts the free level-up clock only if none is running; a running one keeps its end time.
    if (data->t == -1) data->t = GetTime() + row->lvUpTimer;
    CalcStartCoroutine(CalcType::ItemUpgrade, 0.1f);
    RefreshGoldenIngot();
    ItemToast(*row, now - cur);
    return true;
}

// ---- the chest queue ----

void UserControl::AddChest(int itemid, bool toast) {
    if (!m_SData || !ItemRow(itemid)) return;
    if (AudioSourceControl::Instance) AudioSourceControl::Instance->Play(AudioClipType::chest);
    // First in, first out: new chests go to the back, while GetChest and ReduceChest work on the
    // front.
    m_SData->Chests.push_back(itemid);
    // These two count chests received, so ReduceChest does not lower them.
    m_SData->ChestNum += 1;
    m_SData->RChestNum += 1;
    RefreshChest();
    if (toast) CurrencyToast(RewardType::C, 1);
}

bool UserControl::ReduceChest() {
    if (!m_SData || m_SData->Chests.empty()) return false;
    m_SData->Chests.erase(m_SData->Chests.begin());
    RefreshChest();
    return true;
}

// Peeks without removing. 0 means an empty queue, matching the "nothing drawn" id in
// ReceiveRewards.
int UserControl::GetChest() const {
    return m_SData && !m_SData->Chests.empty() ? m_SData->Chests.front() : 0;
}
int UserControl::GetChestCount() const { return m_SData ? static_cast<int>(m_SData->Chests.size()) : 0; }

// ---- bonds ----

InfoState UserControl::FunctionUnlockedFetter(int id) {
    // The first call for a locked bond moves it from N to U and shows the alert; later calls just
    // return the state, so the alert appears once. An unknown id gives N and is not added.
    if (!m_SData) return InfoState::N;
    auto it = m_SData->FetterDatas.find(id);
    if (it == m_SData->FetterDatas.end()) return InfoState::N;
    if (it->second == InfoState::N) {
        // A saved bond whose row has gone keeps its state.
        const FetterInfo* row =
            GameConfig::Instance ? GameConfig::Instance->m_TCConfig.GetFetters(id) : nullptr;
        if (!row) return it->second;
        Alert("训练营解锁" + (row->name.empty() ? std::string() : row->name[0]));
        // Values of tsl::ordered_map are read-only through it->second, so writes need it.value().
        // The iterator stays valid, and the return below sees U.
        it.value() = InfoState::U;
    }
    return it->second;
}

// Sets B from any state, N included; whether the step is allowed is for the caller to check.
bool UserControl::SetFetterDatasByID(int id) {
    if (!m_SData) return false;
    auto it = m_SData->FetterDatas.find(id);
    if (it == m_SData->FetterDatas.end()) return false;
    it.value() = InfoState::B;
    return true;
}

// Counts bonds in state B only; those in U are left out.
int UserControl::GetFetterDatasUlockCount() const {
    if (!m_SData) return 0;
    int n = 0;
    for (const auto& [id, state] : m_SData->FetterDatas)
        if (state == InfoState::B) ++n;
    return n;
}

// ---- achievement reward states ----

tsl::ordered_map<int, AchievementData>* UserControl::GetAchievementDatasByType(UnlockType type) {
    if (!m_SData) return nullptr;
    auto it = m_SData->AchievementDatas.find(type);
    return it == m_SData->AchievementDatas.end() ? nullptr : &it.value();
}

// Looks up the type first, then the id within it; null if either is missing.
AchievementData* UserControl::GetAchievementDatasByID(UnlockType type, int id) {
    auto* rows = GetAchievementDatasByType(type);
    if (!rows) return nullptr;
    auto it = rows->find(id);
    return it == rows->end() ? nullptr : &it.value();
}

// ---- daily counters ----

int UserControl::GetBonusDay() const { return m_SData ? m_SData->BonusDay : 0; }
// Also restarts the count, so set the day before counting a bonus for it, or that bonus is lost.
void UserControl::SetBonusDay(int day) {
    if (!m_SData) return;
    m_SData->BonusDay = day;
    m_SData->BonusCount = 0;
}
int UserControl::GetBonusCount() const { return m_SData ? m_SData->BonusCount : 0; }
// Takes no value: each call adds one.
void UserControl::SetBonusCount() {
    if (m_SData) m_SData->BonusCount = SaturatingAdd(m_SData->BonusCount, 1);
}
int64_t UserControl::GetBonusTimer() const { return m_SData ? m_SData->BonusTimer : 0; }
// Takes a duration but stores a moment: 60 at clock time 1000 is saved as 1060, and GetBonusTimer
// returns that end time, not the seconds left.
void UserControl::SetBonusTimer(int64_t seconds) {
    if (m_SData) m_SData->BonusTimer = GetTime() + seconds;
}
int UserControl::GetPaperDay() const { return m_SData ? m_SData->PaperDay : 0; }
// Stores the day and nothing else; unlike SetBonusDay it resets no counter.
void UserControl::SetPaperDay(int day) {
    if (m_SData) m_SData->PaperDay = day;
}
int UserControl::GetSignDay() const { return m_SData ? m_SData->SignDay : 0; }
void UserControl::SetSignDay(int day) {
    if (m_SData) m_SData->SignDay = day;
}
