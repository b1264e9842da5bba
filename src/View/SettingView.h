// The settings tab: sound, frame rate, gift codes and the save.
#pragma once

#include "View/TabView.h"

class SettingView : public TabView {
    VG_COMPONENT(SettingView)
public:
    void Start() override;
    // Shows or hides "View" (called by the tab switch).
    void Show(bool active);
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();
};
