// The bonus window: the reward of the player's bonus level, five free claims a day at least
// 120 s apart, or doubled for a rewarded video.
#pragma once

#include "Datas/Enums.h"
#include "platform/engine/Component.h"

class BonusView : public platform::Component {
    VG_COMPONENT(BonusView)
public:
    platform::Handle<platform::GameObject> m_ButtonAD;  // null until the first build
    platform::Handle<platform::GameObject> m_Button;
    int m_UpdataTimer = 1;

    void OnEnable() override { Show(); }
    void Update() override;

    void Show();
    // Level, bar and the rewards of the level.
    void Refresh();
    // The two buttons: video state, day roll-over, free-claim count and wait.
    void RefreshButtons();
    void ADCallBackBonus(CallbackType result, ADType adType);
    void OnClose();
};
