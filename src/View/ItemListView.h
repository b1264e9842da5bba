// The item codex: a window listing every item of the table, held or not, with its maximum
// level, where it comes from and five stars for how hard it is to get.
#pragma once

#include <tsl/ordered_map.h>

#include "platform/engine/Component.h"

class ItemListView : public platform::Component {
    VG_COMPONENT(ItemListView)
public:
    platform::Handle<platform::GameObject> m_Content;
    platform::Handle<platform::GameObject> m_Item;  // the row template; null until the first build
    tsl::ordered_map<int, platform::Handle<platform::GameObject>> m_Items;

    void OnEnable() override;
    // Builds the rows on first use, then fills them.
    void Show();
    // "ButtonX".
    void OnClose();

    // Pair k of "Stars/Slot1".."Slot10" shows its full star for k <= star; other values of star
    // leave the stars as they are.
    static void SetStars(platform::GameObject* row, int star);
};
