// The chest window: opens the queued chests oldest first (one level of the chest's item, two with
// a video) and shows every item of the table with its level.
#pragma once

#include <tsl/ordered_map.h>

#include "Datas/Enums.h"
#include "platform/engine/Component.h"

class ChestView : public platform::Component {
    VG_COMPONENT(ChestView)
public:
    platform::Handle<platform::GameObject> m_Grid;  // null until the first build
    platform::Handle<platform::GameObject> m_Item;  // the cell template, kept hidden
    tsl::ordered_map<int, platform::Handle<platform::GameObject>> m_Items;
    int m_UpdataTimer = 1;

    void OnEnable() override;
    void Update() override;
    // Builds the cells on first use, then fills the window.
    void Show();
    void SetDatas();
    // Opens the oldest chest; OpenChest doubles the gain.
    void OpenChest(ADType adType);
    // The video's report: anything but Cancel opens a chest with the reported type.
    void ADCallBackChest(CallbackType type, ADType adType);
    // A cell: the item codex.
    void OnButtonShowItemList(int id);
    // "ButtonX".
    void OnClose();

private:
    void OnButtonOpen();
    void OnButtonAD();
};
