/*
 * Fills an item toast from the player's record, the item table and the level row, then starts the
 * countdown coroutine on it.
 */
#include "View/ItemInfoView.h"

#include <algorithm>

#include "Configs/GameConfig.h"
#include "Configs/ItemConfig.h"
#include "Configs/ItemLevelConfig.h"
#include "Configs/TextConfig.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "View/ToastParts.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(ItemInfoView);

void ItemInfoView::Show(bool active, const ItemInfo& itemInfo, int lv) {
    platform::GameObject* go = gameObject();
    if (!go->activeSelf()) return;
    go->SetActive(active);
    ToastParts::BindClose(go);
    // Without the player's entry the toast keeps the template's texts and waits for a tap.
    const ItemData* data = UserControl::Instance ? UserControl::Instance->GetItemDatas(itemInfo.id) : nullptr;
    if (!data) return;
    const ItemLevelInfo* row =
        GameConfig::Instance ? GameConfig::Instance->m_ItemLevelConfig.GetItemLevel(itemInfo.id, data->l)
                             : nullptr;
    ToastParts::SetSprite(go, "View/Item/Icon", itemInfo.sprite);
    ToastParts::SetText(go, "View/Name", itemInfo.GetName());
    ToastParts::SetText(go, "View/Desc", itemInfo.GetDesc2(row));
    // The record's level is taken as already holding the gain, so the level before it is worked
    // out by subtraction: a record at 7 with lv 2 gives the LV text for 5 followed by "+2". The
    // clamp keeps the first number at 0 when lv is larger than the record's level.
    ToastParts::SetText(go, "View/Item/Lv/Text",
                        Def::lc->GetText(TextType::LV, std::max(0, data->l - lv)) + "+" + std::to_string(lv));
    StartCoroutine(ToastParts::CountDown(go));
}
