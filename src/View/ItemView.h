// The item tab: the items held with their level and effect, the free timed level-up of each,
// the tab button's red dot and the way to the codex. The component stays active for the whole
// scene, so its once-a-second refresh runs whether or not the tab is open.
#pragma once

#include <tsl/ordered_map.h>

#include <vector>

#include "View/TabView.h"

class ItemView : public TabView {
    VG_COMPONENT(ItemView)
public:
    platform::Handle<platform::GameObject> m_Content;
    platform::Handle<platform::GameObject> m_Item;  // the row template, kept hidden
    platform::Handle<platform::GameObject> m_ButtonAD;
    // One row per item of the table, in table order, named by id.
    tsl::ordered_map<int, platform::Handle<platform::GameObject>> m_Items;
    std::vector<int> m_LvUpList;  // items that can be raised now, rebuilt each game second
    int m_UpdataTimer = 1;

    void Start() override;
    void Update() override;
    // Shows or hides "View" (called by the tab switch); shown, it fills the rows.
    void Show(bool active);
    // "View/ButtonX": hides "View" and turns the tab button off.
    void OnClose();
    // Fills the panel again when "View" is shown; whether it is.
    bool Refresh();

    // Level, name and effect of every owned item, and the codex count.
    void SetDatas();
    // The per-second pass: the ready list, the red dot and every owned row's button.
    void UpdateDatas();
    // A row's button: one free level once the item's own cool-down has run out.
    void OnButtonLvUp(int id);
    // "View/Button": the codex window.
    void ButtonItemList();

private:
    void Build();
    bool m_Built = false;
};
