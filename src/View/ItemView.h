// The item tab: the items held, their free level-ups and the codex.
#pragma once

#include "View/TabView.h"

class ItemView : public TabView {
    VG_COMPONENT(ItemView)
public:
    void Start() override;
    // Shows or hides "View" (called by the tab switch).
    void Show(bool active);
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();
    // Fills the panel again when "View" is shown; whether it is.
    bool Refresh();
};
