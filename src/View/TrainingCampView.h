// The training-camp tab: the ten camps and the bond tree.
#pragma once

#include "View/TabView.h"

class TrainingCampView : public TabView {
    VG_COMPONENT(TrainingCampView)
public:
    void Start() override;
    // Shows or hides "View" (called by the tab switch).
    void Show(bool active);
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();
};
