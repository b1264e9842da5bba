/*
 * Runs the item tab in two passes over rows that Build makes once. SetDatas writes what changes
 * with a level (icon, name, level, effect), and UpdateDatas writes what changes with time (button
 * state, countdown, red dot). Both find a row by item id in m_Items. They share the record's t,
 * which is -1 when a level-up is ready and otherwise, while positive, the end of the cool-down on
 * the clock of GetTime(). A press in OnButtonLvUp sets that end time, and a later UpdateDatas
 * turns it back to -1.
 */
#include "View/ItemView.h"

#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "View/ButtonBarView.h"
#include "View/RowParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(ItemView);

using platform::GameObject;

void ItemView::Start() { Build(); }

// On the first frame, or earlier when the tab switch comes first.
void ItemView::Build() {
    if (m_Built) return;
    // Set before any work, so Start and Show can both call Build and the listeners are still added
    // only once.
    m_Built = true;
    StartTab([this] { OnClose(); });
    GameObject* view = m_View.get();
    if (!view) return;
    RowParts::SetText(view, "Title/Text", Def::lc->GetText(TextType::BText50));
    if (GameObject* b = view->Find("Button"))
        ToolsListener::OnClickAddListener(
            b->transform(), [this] { ButtonItemList(); }, AudioClipType::DefaultButton);
    m_ButtonAD = view->Find("Buttons/ButtonAD");
    if (m_ButtonAD) m_ButtonAD->SetActive(false);
    m_Content = view->Find("Scroll View/Viewport/Content");
    m_Item = view->Find("Scroll View/Viewport/Content/Item");
    if (m_Item) m_Item->SetActive(false);

    GameConfig* gc = GameConfig::Instance;
    RowParts::RemakeRows(m_Items, m_Item.get(), m_Content.get(),
                         gc ? &gc->m_ItemConfig.GetItemInfos() : nullptr);
    for (const auto& [id, row] : m_Items) {
        if (GameObject* b = row->Find("Buttons/Button")) {
            const int itemId = id;
            ToolsListener::OnClickAddListener(
                b->transform(), [this](int v) { OnButtonLvUp(v); }, itemId, AudioClipType::DefaultButton);
        }
    }
}

void ItemView::Update() {
    // Tests for a changed counter, not for elapsed time, so frames within the same tick do
    // nothing.
    if (!GameConfig::Instance || GameConfig::Instance->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = GameConfig::Instance->m_CurrentTimer;
    UpdateDatas();
}

void ItemView::Show(bool active) {
    Build();
    SetShown(active);
    if (!active) return;
    SetDatas();
    // Called directly so that the buttons are right as soon as the tab opens, without waiting for
    // the next tick.
    UpdateDatas();
}

void ItemView::OnClose() { CloseTab(FunType::ButtonItem); }

bool ItemView::Refresh() {
    if (!IsShown()) return false;
    SetDatas();
    return true;
}

void ItemView::SetDatas() {
    GameConfig* gc = GameConfig::Instance;
    UserControl* user = UserControl::Instance;
    if (!gc || !user) return;
    for (const auto& [id, info] : gc->m_ItemConfig.GetItemInfos()) {
        auto it = m_Items.find(id);
        GameObject* row = it == m_Items.end() ? nullptr : it->second.get();
        const ItemData* data = user->GetItemDatas(id);
        // Items not owned are passed over, not hidden: after Build, rows are only switched on,
        // here and in UpdateDatas.
        if (!row || !data || data->l <= 0) continue;
        const ItemLevelInfo* level = gc->m_ItemLevelConfig.GetItemLevel(id, data->l);
        if (!level) continue;
        row->SetActive(true);
        RowParts::SetSprite(row, "Icon", info.sprite);
        RowParts::SetText(row, "Name", info.name.empty() ? std::string() : info.name[0]);
        RowParts::SetText(row, "Lv/Text", Def::lc->GetText(TextType::LV, data->l));
        RowParts::SetText(row, "Desc", info.GetDesc2(*level));
    }
    // The second number is the count of the player's records, not the count of rows in the item
    // table.
    RowParts::SetText(m_View.get(), "Button/Text",
                      Def::lc->GetText(TextType::BText156, user->GetItemDatasCount(),
                                       static_cast<int>(user->GetItemDatas().size())));
}

void ItemView::UpdateDatas() {
    GameConfig* gc = GameConfig::Instance;
    UserControl* user = UserControl::Instance;
    if (!gc || !user || !user->GetSData()) return;
    const ItemLevelConfig& levels = gc->m_ItemLevelConfig;

    // The ready list is built before the loop below turns finished cool-downs to -1. An item whose
    // cool-down ends in this pass therefore gets its button now, and enters the list and the red
    // dot on the next pass.
    m_LvUpList.clear();
    for (const auto& [id, data] : user->GetItemDatas()) {
        const ItemInfo* info = gc->m_ItemConfig.GetItemInfos(id);
        if (info && data.l > 0 && data.l < levels.GetMaxLevel(id) && data.t == -1 && info->lvUpTimer > 0)
            m_LvUpList.push_back(id);
    }
    if (BaseControl::Instance)
        if (ButtonBarView* bar = BaseControl::Instance->GetButtonBarView())
            bar->SetRedDotItem(!m_LvUpList.empty());

    const int64_t now = user->GetTime();
    auto& records = user->GetItemDatas();
    for (auto rec = records.begin(); rec != records.end(); ++rec) {
        const int id = rec->first;
        // An ordered_map iterator gives only const access through ->second; value() is needed
        // because t is written below.
        ItemData& data = rec.value();
        if (data.l <= 0) continue;
        auto it = m_Items.find(id);
        GameObject* row = it == m_Items.end() ? nullptr : it->second.get();
        const ItemInfo* info = gc->m_ItemConfig.GetItemInfos(id);
        if (!row || !info) continue;
        row->SetActive(true);
        bool on = true;
        std::string text;
        // The order of the cases matters: the maximum level wins over a missing timer, and both
        // win over a running cool-down. With t = 1000 the button shows 60 seconds left at time 940
        // and is ready at exactly 1000.
        if (data.l >= levels.GetMaxLevel(id)) {
            on = false;
            text = Def::lc->GetText(TextType::BText94);
        } else if (info->lvUpTimer <= 0) {
            on = false;
            text = Def::lc->GetText(TextType::BText95);
        } else if (data.t > 0 && data.t - now > 0) {
            on = false;
            text = ToolsManager::SecondToHour2(static_cast<double>(data.t - now));
        } else {
            // A cool-down that has run out turns the item ready again, here and only here.
            if (data.t > 0) data.t = -1;
            text = Def::lc->GetText(TextType::BText96);
        }
        RowParts::SetInteractable(row, "Buttons/Button", on);
        RowParts::SetText(row, "Buttons/Button/Text", text);
    }
}

void ItemView::OnButtonLvUp(int id) {
    GameConfig* gc = GameConfig::Instance;
    UserControl* user = UserControl::Instance;
    if (!gc || !user) return;
    ItemData* data = user->GetItemDatas(id);
    const ItemInfo* info = gc->m_ItemConfig.GetItemInfos(id);
    // The same test as the red dot: a stale button must not start a cool-down without a level.
    if (!data || !info || data->l <= 0 || data->l >= gc->m_ItemLevelConfig.GetMaxLevel(id) || data->t != -1 ||
        info->lvUpTimer <= 0)
        return;
    // Stores an end time, not a duration: at time 5000 with lvUpTimer 3600, t becomes 8600. It is
    // written before AddItem so that the data pointer is not used after a call that changes the
    // records.
    data->t = user->GetTime() + info->lvUpTimer;
    user->AddItem(id, 1);
    // Only the level texts are renewed here. The button follows with the next UpdateDatas, and
    // until then a second press is turned away by the test on t above.
    SetDatas();
}

void ItemView::ButtonItemList() {
    if (UIControl::Instance) UIControl::Instance->ShowView(ViewType::ItemListView);
}
