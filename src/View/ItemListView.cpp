/*
 * Builds the codex rows once from the item table and fills them again each time the window is
 * enabled. Show does both jobs: the first part finds the layout objects and makes the rows, the
 * second walks the same table and looks each row up by item id. The player's record decides
 * whether a row is switched on and which icon it gets, while the other texts come from the
 * configs.
 */
#include "View/ItemListView.h"

#include "Common/ToolsListener.h"
#include "Configs/GameConfig.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "View/RowParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(ItemListView);

using platform::GameObject;

void ItemListView::OnEnable() { Show(); }

void ItemListView::Show() {
    GameConfig* gc = GameConfig::Instance;
    // The template handle doubles as the "already built" mark: once it is found, later calls skip
    // the title, the close listener and the making of rows.
    if (!m_Item) {
        GameObject* root = gameObject();
        RowParts::SetText(root, "Title/Text", Def::lc->GetText(TextType::BText50));
        if (GameObject* x = root->Find("ButtonX"))
            ToolsListener::OnClickAddListener(
                x->transform(), [this] { OnClose(); }, AudioClipType::DefaultButton);
        m_Content = root->Find("Scroll View/Viewport/Content");
        m_Item = root->Find("Scroll View/Viewport/Content/Item");
        if (m_Item) m_Item->SetActive(false);
        RowParts::RemakeRows(m_Items, m_Item.get(), m_Content.get(),
                             gc ? &gc->m_ItemConfig.GetItemInfos() : nullptr);
    }
    UserControl* user = UserControl::Instance;
    if (!gc || !user) return;
    for (const auto& [id, info] : gc->m_ItemConfig.GetItemInfos()) {
        auto it = m_Items.find(id);
        GameObject* row = it == m_Items.end() ? nullptr : it->second.get();
        const ItemData* data = user->GetItemDatas(id);
        // A record is enough for a row to be shown, even at level 0; an item with no record is
        // passed over and its row stays as it was.
        if (!row || !data) continue;
        row->SetActive(true);
        RowParts::SetSprite(row, "Icon",
                            data->l > 0 ? info.sprite : gc->m_IconConfig.GetIconsByKey("HelpGrey"));
        RowParts::SetText(row, "Name", info.name.empty() ? std::string() : info.name[0]);
        RowParts::SetText(row, "Lv/Text",
                          Def::lc->GetText(TextType::LVMax, gc->m_ItemLevelConfig.GetMaxLevel(id)));
        RowParts::SetText(row, "StarName", Def::lc->GetText(TextType::BText157));
        RowParts::SetText(row, "Desc", info.GetProduceDesc());
        SetStars(row, info.star);
    }
}

void ItemListView::SetStars(GameObject* row, int star) {
    if (!row || star < 1 || star > 5) return;
    for (int k = 1; k <= 5; ++k) {
        // Odd slots hold the empty star and even slots the full one. With star 3, k = 3 hides
        // Slot5 and shows Slot6, while k = 4 shows Slot7 and hides Slot8.
        const std::string empty = "Stars/Slot" + std::to_string(2 * k - 1);
        const std::string full = "Stars/Slot" + std::to_string(2 * k);
        RowParts::SetShown(row, empty.c_str(), k > star);
        RowParts::SetShown(row, full.c_str(), k <= star);
    }
}

void ItemListView::OnClose() {
    if (UIControl::Instance) UIControl::Instance->Close();
}
