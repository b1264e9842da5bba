/*
 * Shows the new-world window: the current run's figures, what a new world would pay, lifetime
 * totals with their bonuses, and two ways to start. Show wires the buttons once and then calls
 * Refresh, which Update repeats on each tick to keep the figures current. Both start buttons go
 * through StartNewWorld, which only opens a confirmation and passes on which button was used. All
 * figures are read from the saved data and its CalcManager at the moment of the refresh.
 */
#include "View/MapView.h"

#include <string>

#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/TipsControl.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Managers/CalcManager.h"
#include "View/WindowParts.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"

VG_REGISTER_COMPONENT(MapView);

using namespace WindowParts;

namespace {

using E = EffectType;

// "(攻击力+a%,生命值+b%)" from two multipliers.
std::string Bonus(double atk, double hp) {
    // Multipliers become percentages above 1: 1.25 and 1.5 are shown as 25 and 50.
    return Def::lc->GetText(TextType::BText153, ToolsManager::NumFormat((atk - 1) * 100),
                            ToolsManager::NumFormat((hp - 1) * 100));
}

void StartNewWorld(ADType type) {
    // The check runs again at the press, with true where Refresh passes false, and the
    // confirmation opens only if it succeeds.
    if (UserControl::Instance && UserControl::Instance->CheckMapView(true) && TipsControl::Instance)
        TipsControl::Instance->ShowConfirmMap(type);
}

}  // namespace

void MapView::Update() {
    GameConfig* g = GameConfig::Instance;
    if (!g || g->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = g->m_CurrentTimer;
    Refresh();
}

void MapView::Show() {
    platform::GameObject* go = gameObject();
    // The handle marks the wiring as done; once it is found, reopening the window adds no second
    // set of listeners.
    if (!m_ButtonAD) {
        m_Button = Child(go, "Buttons/Button");
        m_ButtonAD = Child(go, "Buttons/ButtonAD");
        SetText(go, "Title/Text", Def::lc->GetText(TextType::BText63));
        ToolsListener::OnClickAddListener(TransformOf(go, "ButtonX"), [this] { OnClose(); }, AudioClipType::DefaultButton);
        // Each start plays its own sound.
        ToolsListener::OnClickAddListener(TransformOf(go, "Buttons/ButtonAD"), [] {
            Play(AudioClipType::DefaultButton);
            StartNewWorld(ADType::NewWorld);
        }, AudioClipType::Empty);
        ToolsListener::OnClickAddListener(TransformOf(go, "Buttons/Button"), [] {
            Play(AudioClipType::intro);
            StartNewWorld(ADType::Empty);
        }, AudioClipType::Empty);
    }
    // Kept outside the block above so that the reward is written on each Show; Refresh does not
    // touch it.
    if (GameConfig::Instance)
        SetText(m_Button.get(), "Reward/Text", ToolsManager::NumFormat(GameConfig::Instance->m_NewMapCoin));
    Refresh();
}

void MapView::Refresh() {
    UserControl* u = UserControl::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    CalcManager* c = u ? u->GetCalcManager() : nullptr;
    // Without a save or a CalcManager nothing is written, and texts and buttons keep their last
    // state.
    if (!d || !c) return;
    platform::GameObject* go = gameObject();
    auto text = [](TextType t) { return Def::lc->GetText(t); };
    auto num = [](double v) { return ToolsManager::NumFormat(v); };
    SetText(go, "Text1", text(TextType::BText72));
    SetText(go, "Text2", text(TextType::BText73));
    SetText(go, "GridText1/Text1", text(TextType::BText67));
    SetText(go, "GridText1/Text2", text(TextType::BText68));
    SetText(go, "GridText1/Text3", text(TextType::BText69));
    SetText(go, "GridText4/Text1", text(TextType::BText90));
    SetText(go, "GridText4/Text2", text(TextType::BText91));
    SetText(go, "GridText4/Text3", text(TextType::BText10));

    // A value sits under the same child name as its caption: "GridText1Val/Text2" belongs to
    // "GridText1/Text2". Grids 2 and 3 get only values here, no captions.
    SetText(go, "GridText1Val/Text1", num(d->GoldenCoin));
    SetText(go, "GridText1Val/Text2", ToolsManager::SecondToHour2(d->MagicArrayTimer));
    SetText(go, "GridText1Val/Text3", num(d->MaxLayer));
    SetText(go, "GridText4Val/Text1", num(d->RGoldenIngot));
    SetText(go, "GridText4Val/Text2", num(d->RRuby));
    SetText(go, "GridText4Val/Text3", num(d->RChestNum));
    SetText(go, "GridText2Val/Text1", ToolsManager::SecondToHour2(d->GameTimer));
    // Two lines in one text: the count, then the attack and health bonus it gives. The attack
    // multiplier must come first, because Bonus cannot tell the two apart.
    SetText(go, "GridText2Val/Text2",
            num(d->MagicArrayNum) + "\n" + Bonus(c->GetNewMapValueAtk(E::EP39), c->GetNewMapValueHP(E::EP45)));
    SetText(go, "GridText2Val/Text3",
            num(d->HMaxLayer) + "\n" + Bonus(c->GetItemValue(E::EP46), c->GetItemValue(E::EP48)));
    SetText(go, "GridText2Val/Text4", num(d->HkillNum) + "\n" +
                                          Bonus(c->GetKillMonsterValueAtk(E::EP36), c->GetKillMonsterValueHP(E::EP38)));
    SetText(go, "GridText2Val/Text5", num(d->ADCount));
    SetText(go, "GridText3Val/Text1", num(u->GetItemDatasCount()));
    SetText(go, "GridText3Val/Text2", num(d->ChestNum));
    SetText(go, "GridText3Val/Text3", num(d->HGoldenCoin));
    SetText(go, "GridText3Val/Text4", num(d->HGoldenIngot));
    SetText(go, "GridText3Val/Text5", num(d->HRuby));
    SetText(go, "GridText3Val/Text6", num(d->HPearl));

    // Both buttons are enabled before CheckADDic receives the advert button, so that anything it
    // changes there comes after this reset and is not overwritten in the same pass.
    SetInteractable(go, "Buttons/Button", true);
    SetInteractable(go, "Buttons/ButtonAD", true);
    if (u->CheckMapView(false)) {
        platform::Button* ad = m_ButtonAD ? m_ButtonAD->GetComponent<platform::Button>() : nullptr;
        u->CheckADDic(ADType::NewWorld, ad, TextType::BText51);
    }
}

void MapView::OnClose() {
    if (UIControl::Instance) UIControl::Instance->Close();
}
