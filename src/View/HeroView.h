// The hero tab: heroes to buy and level, their skills and auto-summon.
#pragma once

#include "View/TabView.h"

class HeroView : public TabView {
    VG_COMPONENT(HeroView)
public:
    void Start() override;
    // Shows or hides "View" (called by the tab switch).
    void Show(bool active);
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();
    // Fills the panel again when "View" is shown; whether it is.
    bool Refresh();
};
