// The event window: the medal item 7010000, two golden ingots once a day, the sign-in page and
// the eight chat-group links.
#pragma once

#include "platform/engine/Component.h"

class PositiveEnergyView : public platform::Component {
    VG_COMPONENT(PositiveEnergyView)
public:
    platform::Handle<platform::GameObject> m_Button2;  // the daily claim; null until the first build
    platform::Handle<platform::GameObject> m_Button3;  // the sign-in

    void OnEnable() override { Show(); }

    void Show();
    void Refresh();
    void OnPaper();
    void OnSign();
    void OnClose();
};
