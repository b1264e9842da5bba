/*
 * Fills a toast with a reward's amount, icon and name, then starts the countdown that ends it. The
 * shared work of binding the tap, setting the parts and counting down is done by ToastParts.
 */
#include "View/CurrencyInfoView.h"

#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Configs/TextConfig.h"
#include "Datas/Def.h"
#include "View/ToastParts.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(CurrencyInfoView);

namespace {

// Types without a caption give TextType::Empty, which Show turns into a blank name instead of
// looking it up.
TextType NameOf(RewardType type) {
    switch (type) {
        case RewardType::GC:
            return TextType::BText89;
        case RewardType::GI:
            return TextType::BText90;
        case RewardType::R:
            return TextType::BText91;
        case RewardType::C:
            return TextType::BText10;
        case RewardType::P:
            return TextType::BText158;
        default:
            return TextType::Empty;
    }
}

}  // namespace

void CurrencyInfoView::Show(bool active, RewardType type, double val) {
    platform::GameObject* go = gameObject();
    if (!go->activeSelf()) return;
    go->SetActive(active);
    ToastParts::BindClose(go);
    ToastParts::SetText(go, "View/Desc", Def::lc->GetText(TextType::BText92, ToolsManager::NumFormat(val)));
    // The icon key is the enum's text form, so a new reward type needs an icon stored under that
    // name.
    platform::SpritePtr icon =
        GameConfig::Instance ? GameConfig::Instance->m_IconConfig.GetIconsByKey(ToString(type)) : nullptr;
    ToastParts::SetSprite(go, "View/Item/Icon", icon);
    TextType name = NameOf(type);
    ToastParts::SetText(go, "View/Name", name == TextType::Empty ? "" : Def::lc->GetText(name));
    StartCoroutine(ToastParts::CountDown(go));
}
