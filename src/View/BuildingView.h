// The building tab: buildings and divine skills to buy and level.
#pragma once

#include "View/TabView.h"

class BuildingView : public TabView {
    VG_COMPONENT(BuildingView)
public:
    void Start() override;
    // Shows or hides "View" (called by the tab switch).
    void Show(bool active);
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();
    // Fills the panel again when "View" is shown; whether it is.
    bool Refresh();
};
