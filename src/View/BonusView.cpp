/*
 * Pays the reward of the bonus level, either free or doubled after a video. Both buttons end in
 * ADCallBackBonus, where the ad type tells them apart: Empty stands for the free claim. Refresh
 * draws the level and its rewards, while RefreshButtons handles day, count and wait and runs from
 * Update at each timer change, as well as straight after a free claim.
 */
#include "View/BonusView.h"

#include "AD/ADManager.h"
#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "View/WindowParts.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(BonusView);

using namespace WindowParts;

namespace {

// The count label in RefreshButtons writes this limit as the literal "/5", so the two have to
// change together.
constexpr int kFreeClaims = 5;
// In seconds, compared with GetTime through the bonus timer.
constexpr int kFreeWait = 120;

}  // namespace

void BonusView::Update() {
    GameConfig* g = GameConfig::Instance;
    if (!g || g->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = g->m_CurrentTimer;
    RefreshButtons();
}

void BonusView::Show() {
    platform::GameObject* go = gameObject();
    // m_ButtonAD marks the window as built, so children are looked up and listeners added at the
    // first showing and skipped later.
    if (!m_ButtonAD) {
        m_ButtonAD = Child(go, "Buttons/ButtonAD");
        m_Button = Child(go, "Buttons/Button");
        SetText(go, "Title/Text", Def::lc->GetText(TextType::BText46));
        ToolsListener::OnClickAddListener(TransformOf(go, "ButtonX"), [this] { OnClose(); }, AudioClipType::DefaultButton);
        ToolsListener::OnClickAddListener(TransformOf(go, "Buttons/ButtonAD"), [this] {
            // The video claim arrives later, through the callback, with the ad type that ShowAD
            // reports; nothing is paid at the click itself.
            if (UserControl::Instance && UserControl::Instance->GetADManager())
                UserControl::Instance->GetADManager()->ShowAD(
                    ADType::Bonus, [this](CallbackType c, ADType t) { ADCallBackBonus(c, t); }, this);
        }, AudioClipType::DefaultButton);
        ToolsListener::OnClickAddListener(TransformOf(go, "Buttons/Button"),
                                          [this] { ADCallBackBonus(CallbackType::Confirm, ADType::Empty); },
                                          AudioClipType::DefaultButton);
    }
    Refresh();
}

void BonusView::Refresh() {
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    if (!u || !g || !u->GetSData()) return;
    platform::GameObject* go = gameObject();
    int level = 0;
    double exp = 0;
    double next = 0;  // stays 0 at the last level, where nothing follows
    // Fills level, exp and next from the player's ad experience. With exp 30 and next 120 the bar
    // stands at 0.25.
    g->m_ADLevelConfig.GetADLevel(u->GetADExp(), level, exp, next);
    SetText(go, "Bar/Num", ToolsManager::NumFormat(exp) + "/" + ToolsManager::NumFormat(next));
    SetText(go, "Bar/Lv", Def::lc->GetText(TextType::BText129, level));
    // The last level is full: there is nothing left to fill.
    SetBar(go, "Bar", next > 0 ? static_cast<float>(exp / next) : 1.0f);
    // All three rewards are hidden first, and those above 0 are switched on again below. Otherwise
    // a reward of the previous level could stay visible at a level that does not give it.
    for (const char* item : {"Grid/Item1", "Grid/Item2", "Grid/Item3"}) SetActive(go, item, false);
    const BonusInfo* row = g->m_ADLevelConfig.GetADLevel(level);
    if (!row) return;
    if (row->coin > 0) {
        SetActive(go, "Grid/Item1", true);
        // Coins are shown after GetRewardGoldenCoin has converted the table value, the same
        // conversion the payout uses; ingots and rubies are shown as they stand in the table.
        SetText(go, "Grid/Item1/Num/Text", ToolsManager::NumFormat(g->GetRewardGoldenCoin(row->coin)));
    }
    if (row->gi > 0) {
        SetActive(go, "Grid/Item2", true);
        SetText(go, "Grid/Item2/Num/Text", ToolsManager::NumFormat(row->gi));
    }
    if (row->ruby > 0) {
        SetActive(go, "Grid/Item3", true);
        SetText(go, "Grid/Item3/Num/Text", ToolsManager::NumFormat(row->ruby));
    }
}

void BonusView::RefreshButtons() {
    UserControl* u = UserControl::Instance;
    if (!u || !u->GetSData()) return;
    platform::Button* ad = m_ButtonAD ? m_ButtonAD->GetComponent<platform::Button>() : nullptr;
    u->CheckADDic(ADType::Bonus, ad, TextType::BText99);
    const int today = u->GetDay();
    // The day is brought up to date before the count is read below, so the first refresh of a new
    // day works with that day's count.
    if (today != u->GetBonusDay()) u->SetBonusDay(today);
    platform::Button* free = m_Button ? m_Button->GetComponent<platform::Button>() : nullptr;
    platform::Text* label = TextOf(m_Button.get(), "Text");
    const int count = u->GetBonusCount();
    const std::string countText = Def::lc->GetText(TextType::BText98) + std::to_string(count) + "/5";
    // The bonus timer is an end time: with 1000 stored and the clock at 940, 60 seconds are left.
    // At 0 or less the wait is over.
    const int64_t left = u->GetBonusTimer() - u->GetTime();
    bool on = false;
    std::string text = countText;
    // After the fifth claim the button stays off and shows the count, even if a wait is still
    // running. Below five, the remaining seconds replace the count until the button can be
    // pressed.
    if (count < kFreeClaims) {
        if (left > 0)
            text = Def::lc->GetText(TextType::MeiMiao, std::to_string(left));
        else
            on = true;
    }
    if (free) free->interactable = on;
    if (label) label->text = text;
}

void BonusView::ADCallBackBonus(CallbackType result, ADType adType) {
    // A cancelled video leaves here, before any state is touched or reward paid.
    if (result == CallbackType::Cancel) return;
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    if (!u || !g || !u->GetSData()) return;
    int level = 0;
    double exp = 0;
    double next = 0;
    g->m_ADLevelConfig.GetADLevel(u->GetADExp(), level, exp, next);
    const bool free = adType == ADType::Empty;
    if (free) {
        // The button goes off and the wait and count are recorded before the reward is paid, so a
        // second press finds the claim already used.
        if (platform::Button* b = m_Button ? m_Button->GetComponent<platform::Button>() : nullptr) b->interactable = false;
        u->SetBonusTimer(kFreeWait);
        u->SetBonusCount();
    }
    Refresh();
    // The wait shows at once, not at the next second.
    if (free) RefreshButtons();
    const BonusInfo* row = g->m_ADLevelConfig.GetADLevel(level);
    if (!row) return;
    // The factor is applied to the table value before the coin conversion: a coin entry of 3 is
    // converted as 3 when free and as 6 after a video.
    const int f = free ? 1 : 2;
    if (row->gi > 0) u->AddGoldenIngot2(row->gi * f, true);
    if (row->coin > 0) u->AddGoldenCoin2(g->GetRewardGoldenCoin(row->coin * f), false);
    if (row->ruby > 0) u->AddRuby2(row->ruby * f, true);
}

void BonusView::OnClose() {
    if (UIControl::Instance) UIControl::Instance->Close();
}
