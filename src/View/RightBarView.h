// The right bar: the five timed divine-skill buttons with their level, active (green) and
// cool-down (red) badges, and the two camera buttons. It asks for the bonus recalculation when a
// skill starts and once when one is seen to have ended.
#pragma once

#include <tsl/ordered_map.h>

#include "platform/engine/Component.h"

class RightBarView : public platform::Component {
    VG_COMPONENT(RightBarView)
public:
    // The skill buttons by building id: the children "2020001" to "2020005".
    tsl::ordered_map<int, platform::Handle<platform::GameObject>> m_Dic;
    int m_UpdataTimer = 1;

    void Start() override;
    void Update() override;

    // Dresses the button of a divine skill.
    void SetItem(int id);
    // The per-second refresh of the five buttons.
    void Refresh();
    // Starts a divine skill.
    void OnButton(int id);
    // Camera to the top, to the bottom of the tower.
    void OnButtonUp();
    void ButtonDown();

private:
    // Skills started or seen running and not yet seen ended: their end asks for one recalculation.
    tsl::ordered_map<int, bool> m_Running;
};
