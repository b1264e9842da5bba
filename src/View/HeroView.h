// The hero tab: the warrior and the soldiers to buy and level, one by one or in batches, their
// auto-summon switches and skill icons; and, each game second whether the tab is open or not,
// the auto-summon itself and the tab's red dot.
#pragma once

#include <tsl/ordered_map.h>

#include "View/TabView.h"

class HeroItem;
namespace platform {
class ScrollRect;
class Text;
}  // namespace platform

class HeroView : public TabView {
    VG_COMPONENT(HeroView)
public:
    platform::Handle<platform::GameObject> m_Content;
    platform::Handle<platform::GameObject> m_Item;
    platform::Handle<platform::ScrollRect> m_ScrollRect;
    platform::Handle<platform::Text> m_Text_Hot;
    tsl::ordered_map<int, platform::Handle<HeroItem>> m_Heros;
    tsl::ordered_map<int, tsl::ordered_map<int, platform::Handle<platform::GameObject>>> m_HeroSkills;
    int m_UpdataTimer = 0;

    void Start() override;
    void Update() override;
    // Shows or hides "View" (called by the tab switch); fills the rows when shown.
    void Show(bool active);
    // Fills the panel again when "View" is shown; whether it is.
    bool Refresh();
    // Fills every row; with flag the list also scrolls to the bottom 0.1 s later.
    void SetDatas(bool flag);
    // The once-a-second work: buy buttons, the red dot, the auto-summon timers.
    void CheckHero();

    void OnButtonBuy(int id);
    void OnButtonAuto(int id);
    void OnSkillLvUp(int heroid, int skillid);
    void ButtonHot();
    void ButtonRest();
    void ButtonUp();
    void ButtonDown();
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();

private:
    // Finds the parts and makes the rows, once (the tab's first frame, or a call before it).
    void Setup();
    void Summon(int id);
    platform::Routine ScrollToBottomLater();
    bool m_Setup = false;
};
