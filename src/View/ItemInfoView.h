// An item toast: the item, its effect at the new level and the levels gained; counts down from 3 s
// or goes when tapped. For an item the player holds no entry for it keeps its template texts.
#pragma once

#include "platform/engine/Component.h"

class ItemInfo;

class ItemInfoView : public platform::Component {
    VG_COMPONENT(ItemInfoView)
public:
    void Show(bool active, const ItemInfo& itemInfo, int lv);
};
