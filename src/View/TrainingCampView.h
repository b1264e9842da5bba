// The training-camp tab: the ten camps, each opening its window, framed by how far its bonds
// have come, and the button to the bond tree.
#pragma once

#include <tsl/ordered_map.h>

#include "View/TabView.h"

class TrainingCampView : public TabView {
    VG_COMPONENT(TrainingCampView)
public:
    platform::Handle<platform::GameObject> m_List;  // "View/Scroll View/Viewport/Content"
    platform::Handle<platform::GameObject> m_Item;  // the hidden entry template in the content
    tsl::ordered_map<int, platform::Handle<platform::GameObject>> m_ALL;  // camp id -> entry

    // Builds the ten entries once.
    void Start() override;
    // Shows or hides "View" when that changes it, and then frames the entries anew.
    void Show(bool active);
    void OnButton(ViewType viewType);
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();
    // The frame of each entry by the states of its camp's bonds.
    void RefreshFrames();
    // "GreyOutlined" with a locked bond, "GreenOutlined" when all are bought, else "BlueOutlined".
    static const char* FrameOf(int campId);
};
