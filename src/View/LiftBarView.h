// The left bar: the new-world, chest, event, bonus, trial and abyss buttons with their red dots,
// and the timed trial's per-second tick, which pays the floors reached while the trial runs.
#pragma once

#include "platform/engine/Component.h"

class LiftBarView : public platform::Component {
    VG_COMPONENT(LiftBarView)
public:
    platform::Handle<platform::GameObject> m_ButtonMapRedDot;
    platform::Handle<platform::GameObject> m_ButtonBonusRedDot;
    platform::Handle<platform::GameObject> m_PositiveEnergyRedDot;
    platform::Handle<platform::GameObject> m_ButtonChestRedDot;
    platform::Handle<platform::GameObject> m_ButtonNewTaskS;  // the trial marker with its "Timer"
    platform::Handle<platform::GameObject> m_ButtonAbyssDot;  // as the layout has it
    int m_UpdataTimer = 1;

    void Awake() override;
    void Start() override;
    void Update() override;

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
