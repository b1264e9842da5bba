// The new-world window: the figures of this world and of all worlds, and the two ways to start
// a new one (coins or a rewarded video), each through the confirmation dialog.
#pragma once

#include "platform/engine/Component.h"

class MapView : public platform::Component {
    VG_COMPONENT(MapView)
public:
    platform::Handle<platform::GameObject> m_Button;    // the start with coins
    platform::Handle<platform::GameObject> m_ButtonAD;  // the start through a video; null until the first build
    int m_UpdataTimer = 1;

    void OnEnable() override { Show(); }
    void Update() override;

    void Show();
    void Refresh();
    void OnClose();
};
