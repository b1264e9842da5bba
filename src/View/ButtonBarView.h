// The bottom tab bar: seven toggles in one group that switch the tabs, with the red dots of the
// hero, building, item, achievement and training-camp tabs.
#pragma once

#include "Configs/TextConfig.h"
#include "Datas/CallBacks.h"
#include "Datas/Enums.h"
#include "platform/engine/Component.h"

class ButtonBarView : public platform::Component {
    VG_COMPONENT(ButtonBarView)
public:
    platform::Handle<platform::GameObject> m_View;
    platform::Handle<platform::GameObject> m_RedDotHero;
    platform::Handle<platform::GameObject> m_RedDotBuilding;
    platform::Handle<platform::GameObject> m_RedDotItem;
    platform::Handle<platform::GameObject> m_RedDotAchievement;
    platform::Handle<platform::GameObject> m_RedDotTrainingCamp;  // hidden for good

    void Start() override;

    // Sets up the tab button of funType: caption, function-button registration, toggle handler.
    void Init(FunType funType, _MyDelegate1 func, ViewType viewType, TextType textType);
    void ButtonClick(ViewType vi);
    // Each does nothing while its dot is missing.
    void SetRedDotHero(bool active);
    void SetRedDotBuilding(bool active);
    void SetRedDotItem(bool active);
    void SetRedDotAchievement(bool active);
};
