// The left bar: the new-world, chest, event, bonus, trial and abyss buttons with their red dots,
// and the timed trial's per-second tick.
#pragma once

#include "platform/engine/Component.h"

class LiftBarView : public platform::Component {
    VG_COMPONENT(LiftBarView)
public:
    int m_UpdataTimer = 1;

    void RefreshChest();
    void RefreshMap();
    void RefreshPositiveEnergy();
    void RefreshNewTask();
    void OnButtonMap();
    void OnButtonChest();
    void OnButtonPositiveEnergy();
    void OnButtonBonus();
    void OnButtonNewTask();
    void OnButtonAbyss();
};
