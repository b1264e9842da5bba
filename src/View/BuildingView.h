// The building tab: the lasting upgrades and the timed divine skills, each with its level, its
// effect now and at the next level, its price and unlock condition, bought one level at a time or
// in batches; and, each game second whether the tab is open or not, the tab's red dot.
#pragma once

#include <tsl/ordered_map.h>

#include "View/TabView.h"

namespace platform {
class ScrollRect;
class Text;
}  // namespace platform

class BuildingView : public TabView {
    VG_COMPONENT(BuildingView)
public:
    platform::Handle<platform::GameObject> m_Content;
    platform::Handle<platform::GameObject> m_Item;
    platform::Handle<platform::ScrollRect> m_ScrollRect;
    platform::Handle<platform::Text> m_Text_Hot;
    tsl::ordered_map<int, platform::Handle<platform::GameObject>> m_Items;
    int m_UpdataTimer = 0;

    void Start() override;
    void Update() override;
    // Shows or hides "View" (called by the tab switch); fills the rows when shown.
    void Show(bool active);
    // Fills the panel again when "View" is shown; whether it is.
    bool Refresh();
    void SetDatas();
    // The once-a-second work: every row's buy button and the red dot.
    void CheckBuilding();
    void OnLvUpButton(int id);
    void ButtonHot();
    void ButtonUp();
    void ButtonDown();
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();

private:
    void Setup();
    bool m_Setup = false;
};
