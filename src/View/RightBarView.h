// The right bar: the five timed divine-skill buttons and the two camera buttons.
#pragma once

#include "platform/engine/Component.h"

class RightBarView : public platform::Component {
    VG_COMPONENT(RightBarView)
public:
    int m_UpdataTimer = 1;

    // Dresses the button of a divine skill.
    void SetItem(int id);
    // The per-second refresh of the five buttons.
    void Refresh();
    // Starts a divine skill.
    void OnButton(int id);
    // Camera to the top, to the bottom of the tower.
    void OnButtonUp();
    void ButtonDown();
};
