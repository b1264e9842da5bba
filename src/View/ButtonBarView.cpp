/*
 * Wires the tab bar's buttons to the view switch and looks after their red dots. Start passes each
 * tab through Init, which captions the button, registers it with UserControl and sends its toggle
 * through ButtonClick to BaseControl. The dots are then looked up through that same registration,
 * so the lookups must follow the Init calls. Afterwards other code drives the dots through the
 * SetRedDot methods.
 */
#include "View/ButtonBarView.h"

#include "Common/ToolsListener.h"
#include "Controls/BaseControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(ButtonBarView);

void ButtonBarView::Start() {
    m_View = gameObject()->Find("View");
    _MyDelegate1 click = [this](ViewType vi) { ButtonClick(vi); };
    Init(FunType::ButtonBuilding, click, ViewType::BuildingView, TextType::BText8);
    Init(FunType::ButtonHero, click, ViewType::HeroView, TextType::BText9);
    Init(FunType::ButtonItem, click, ViewType::ItemView, TextType::BText50);
    Init(FunType::ButtonStore, click, ViewType::StoreView, TextType::BText7);
    Init(FunType::ButtonAchievement, click, ViewType::AchievementView, TextType::BText118);
    Init(FunType::ButtonSetting, click, ViewType::SettingView, TextType::BText6);
    Init(FunType::ButtonTrainingCamp, click, ViewType::TrainingCampView, TextType::BText133);

    // The dots hang on the registered function buttons, which another bar may have claimed first.
    auto dot = [](FunType type) -> platform::GameObject* {
        platform::GameObject* button =
            UserControl::Instance ? UserControl::Instance->GetFunType(type) : nullptr;
        platform::GameObject* d = button ? button->Find("RedDot") : nullptr;
        // Each dot found here starts hidden and stays so until its setter turns it on.
        if (d) d->SetActive(false);
        return d;
    };
    m_RedDotHero = dot(FunType::ButtonHero);
    m_RedDotBuilding = dot(FunType::ButtonBuilding);
    m_RedDotItem = dot(FunType::ButtonItem);
    m_RedDotAchievement = dot(FunType::ButtonAchievement);
    m_RedDotTrainingCamp = dot(FunType::ButtonTrainingCamp);
}

void ButtonBarView::Init(FunType funType, _MyDelegate1 func, ViewType viewType, TextType textType) {
    // The child's name under "View" must equal the text form of the function type. Without such a
    // child the tab is skipped whole: no caption, no registration, no handler.
    platform::GameObject* go = m_View ? m_View->Find(ToString(funType)) : nullptr;
    if (!go) return;
    if (platform::GameObject* t = go->Find("Text"))
        if (auto* text = t->GetComponent<platform::Text>()) text->text = Def::lc->GetText(textType);
    if (UserControl::Instance) UserControl::Instance->SetFunType(funType, go);
    ToolsListener::OnClickToggleAddListener(go->transform(), std::move(func), viewType,
                                            AudioClipType::DefaultButton);
}

// Reached from the toggle handlers with the view type bound in Init.
void ButtonBarView::ButtonClick(ViewType vi) {
    if (BaseControl::Instance) BaseControl::Instance->Show(vi);
}

// The handle is tested on each call because Start leaves it null when the button or its "RedDot"
// child is not found.
static void SetDot(const platform::Handle<platform::GameObject>& dot, bool active) {
    if (dot) dot->SetActive(active);
}

void ButtonBarView::SetRedDotHero(bool active) { SetDot(m_RedDotHero, active); }
void ButtonBarView::SetRedDotBuilding(bool active) { SetDot(m_RedDotBuilding, active); }
void ButtonBarView::SetRedDotItem(bool active) { SetDot(m_RedDotItem, active); }
void ButtonBarView::SetRedDotAchievement(bool active) { SetDot(m_RedDotAchievement, active); }
