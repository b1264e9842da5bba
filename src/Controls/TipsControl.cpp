/*
 * Keeps a map from ViewType to a child object, filled and hidden in Awake, through which the
 * pop-ups are looked up. Dialogs are switched on in place and hidden again by Close. Alerts and
 * toasts are instantiated under this object and never enter the map. Currency and item toasts
 * share one slot counter, so they stack together. A type that has no child makes its show call do
 * nothing visible.
 */
#include "Controls/TipsControl.h"

#include <cmath>

#include "Common/ToolsListener.h"
#include "Configs/ItemConfig.h"
#include "Controls/AudioSourceControl.h"
#include "Datas/Def.h"
#include "View/CurrencyInfoView.h"
#include "View/ItemInfoView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(TipsControl);

TipsControl::~TipsControl() {
    if (Instance == this) Instance = nullptr;
}

void TipsControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TipsControl::Awake() {
    Instance = this;
    for (ViewType t : {ViewType::ButtonBG, ViewType::Alart, ViewType::Confirm, ViewType::ConfirmMap,
                       ViewType::PopupDel, ViewType::ItemInfo, ViewType::CurrencyInfo, ViewType::SkillLvUp,
                       ViewType::OfflineRewards, ViewType::NewMap})
        InitTipsManager(t);
}

void TipsControl::InitTipsManager(ViewType type) {
    platform::GameObject* o = gameObject()->Find(ToString(type));
    if (!o) return;
    m_TipsDic[type].go = o;
    o->SetActive(false);
}

platform::GameObject* TipsControl::GetTipsDic(ViewType type) const {
    auto it = m_TipsDic.find(type);
    return it == m_TipsDic.end() ? nullptr : it->second.go.get();
}

void TipsControl::Close() {
    for (const auto& [type, tips] : m_TipsDic)
        if (tips.go) tips.go->SetActive(false);
}

void TipsControl::InitButtonBG(platform::GameObject* go) {
    if (platform::GameObject* bg = GetTipsDic(ViewType::ButtonBG)) {
        bg->SetActive(true);
        ToolsListener::OnClickAddListener(
            bg->transform(), [this] { Close(); }, AudioClipType::DefaultButton);
    }
    // A null go or a dialog without "ButtonX" is still closable through the backdrop.
    if (platform::GameObject* x = go ? go->Find("ButtonX") : nullptr)
        ToolsListener::OnClickAddListener(
            x->transform(), [this] { Close(); }, AudioClipType::DefaultButton);
}

void TipsControl::ShowAlart(TextType textType, float timer) { ShowAlart(Def::lc->GetText(textType), timer); }

void TipsControl::ShowAlart(const std::string& str, float timer) {
    // Played before the template lookup, so the sound comes even when there is no alert object to
    // copy.
    if (AudioSourceControl::Instance) AudioSourceControl::Instance->Play(AudioClipType::Alert);
    platform::GameObject* tpl = GetTipsDic(ViewType::Alart);
    if (!tpl) return;
    // The template stays hidden and unchanged. The copy gets its text before it is switched on, so
    // it does not appear with the template's text.
    platform::GameObject* copy = platform::Instantiate(tpl, gameObject());
    if (!copy) return;
    if (platform::GameObject* t = copy->Find("Text"))
        if (auto* text = t->GetComponent<platform::Text>()) text->text = str;
    copy->SetActive(true);
    // timer is the delay until the copy is destroyed; nothing else has to close it.
    platform::Destroy(copy, timer);
}

platform::GameObject* TipsControl::NewToast(ViewType type) {
    platform::GameObject* tpl = GetTipsDic(type);
    if (!tpl) return nullptr;
    tpl->SetActive(false);
    platform::GameObject* copy = platform::Instantiate(tpl, gameObject());
    if (!copy) return nullptr;
    copy->SetActive(true);
    // The counter is wrapped before use: five toasts take the heights 0, -50, -100, -150 and -200,
    // which leaves it at 5, and the sixth starts again at 0.
    if (m_CurrencyCount > 4) m_CurrencyCount = 0;
    if (platform::GameObject* view = copy->Find("View"))
        view->transform()->localPosition = platform::Vector3(0, -50.0f * m_CurrencyCount, 0);
    ++m_CurrencyCount;
    return copy;
}

void TipsControl::ShowCurrencyInfo(RewardType type, double val) {
    // NaN and infinity are no amount to show.
    if (!std::isfinite(val) || val <= 0) return;
    // The toast is made after the amount check, so a rejected amount uses up no slot.
    platform::GameObject* copy = NewToast(ViewType::CurrencyInfo);
    if (CurrencyInfoView* v = copy ? copy->GetComponent<CurrencyInfoView>() : nullptr)
        v->Show(true, type, val);
}

void TipsControl::ShowItemInfo(const ItemInfo& itemInfo, int lv) {
    platform::GameObject* copy = NewToast(ViewType::ItemInfo);
    if (ItemInfoView* v = copy ? copy->GetComponent<ItemInfoView>() : nullptr) v->Show(true, itemInfo, lv);
}
