// The achievements tab.
#pragma once

#include "View/TabView.h"

class AchievementView : public TabView {
    VG_COMPONENT(AchievementView)
public:
    void Start() override;
    // Shows or hides "View" (called by the tab switch).
    void Show(bool active);
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();
};
