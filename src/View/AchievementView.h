// The achievements tab: one row per category in a recycling list, the claimed count, and the
// tab button's red dot, kept every game second whether or not the tab is open.
#pragma once

#include "View/TabView.h"

namespace platform {
class RecyclingList;
class Text;
}  // namespace platform

class AchievementView : public TabView {
    VG_COMPONENT(AchievementView)
public:
    platform::Handle<platform::Text> m_Num;
    platform::Handle<platform::RecyclingList> scrollView;
    int m_UpdataTimer = 0;

    void Start() override;
    void Update() override;
    // Shows or hides "View" and rewrites the count (called by the tab switch).
    void Show(bool active);
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();
    // The count, and the red dot on while some unclaimed achievement has its goal met.
    void CheckRedDot();

private:
    void Setup();
    void WriteNum();
    void SetRedDot(bool on);
    bool m_Setup = false;
    bool m_Filled = false;
};
