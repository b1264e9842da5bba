/*
 * Runs the chest window: a one-time build of the item cells, a refill on each opening and after
 * each chest, and the two ways to open one. The plain button goes straight to OpenChest, while the
 * video button goes through ADManager and ADCallBackChest first. Both end in OpenChest, which
 * tests the queue again, pays out the item, removes the chest and redraws. The queue and the item
 * levels live in UserControl; the window keeps only its cells and the last timer value it saw.
 */
#include "View/ChestView.h"

#include "AD/ADManager.h"
#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/AudioSourceControl.h"
#include "Controls/BaseControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Managers/NoviceManager.h"
#include "View/ItemView.h"
#include "View/RowParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(ChestView);

using platform::GameObject;

namespace {

void Alert(TextType type) {
    if (TipsControl::Instance) TipsControl::Instance->ShowAlart(type, 1.5f);
}

void Click() {
    if (AudioSourceControl::Instance) AudioSourceControl::Instance->Play(AudioClipType::DefaultButton);
}

}  // namespace

void ChestView::OnEnable() { Show(); }

void ChestView::Show() {
    // The grid handle doubles as the "already built" mark, so the title, the close button and the
    // cells are made once and later openings only refill them.
    if (!m_Grid) {
        GameObject* root = gameObject();
        m_Grid = root->Find("Grid");
        m_Item = root->Find("Grid/Item");
        if (m_Item) m_Item->SetActive(false);
        RowParts::SetText(root, "Title/Text", Def::lc->GetText(TextType::BText10));
        if (GameObject* x = root->Find("ButtonX"))
            ToolsListener::OnClickAddListener(
                x->transform(), [this] { OnClose(); }, AudioClipType::DefaultButton);
        GameConfig* gc = GameConfig::Instance;
        RowParts::RemakeRows(m_Items, m_Item.get(), m_Grid.get(),
                             gc ? &gc->m_ItemConfig.GetItemInfos() : nullptr);
    }
    SetDatas();
}

// Can be called again at any time after the build: it rewrites the chest count and each cell from
// the current data.
void ChestView::SetDatas() {
    GameConfig* gc = GameConfig::Instance;
    UserControl* user = UserControl::Instance;
    if (!gc || !user) return;
    GameObject* root = gameObject();
    RowParts::SetText(root, "Num/Text",
                      Def::lc->GetText(TextType::BText128, ToolsManager::NumFormat(user->GetChestCount())));
    for (const auto& [id, info] : gc->m_ItemConfig.GetItemInfos()) {
        auto it = m_Items.find(id);
        GameObject* cell = it == m_Items.end() ? nullptr : it->second.get();
        const ItemData* data = user->GetItemDatas(id);
        // An item without a cell or without user data is passed over, and the rest are still
        // filled.
        if (!cell || !data) continue;
        cell->SetActive(true);
        // An item at level 0 shows the grey help icon in place of its own picture.
        RowParts::SetSprite(cell, "", data->l > 0 ? info.sprite : gc->m_IconConfig.GetIconsByKey("HelpGrey"));
        RowParts::SetText(cell, "Lv/Text", Def::lc->GetText(TextType::LV, data->l));
        ToolsListener::OnClickAddListener(
            cell->transform(), [this](int v) { OnButtonShowItemList(v); }, id, AudioClipType::DefaultButton);
    }
    // The handlers play the click themselves, after their first test.
    if (GameObject* b = root->Find("Buttons/ButtonAD"))
        ToolsListener::OnClickAddListener(
            b->transform(), [this] { OnButtonAD(); }, AudioClipType::Empty);
    if (GameObject* b = root->Find("Buttons/Button"))
        ToolsListener::OnClickAddListener(
            b->transform(), [this] { OnButtonOpen(); }, AudioClipType::Empty);
}

void ChestView::Update() {
    // Runs each frame but goes on only when the game timer has changed, so the video button is
    // checked once per timer step.
    if (!GameConfig::Instance || GameConfig::Instance->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = GameConfig::Instance->m_CurrentTimer;
    if (UserControl::Instance)
        UserControl::Instance->CheckADDic(
            ADType::OpenChest, RowParts::ButtonAt(gameObject(), "Buttons/ButtonAD"), TextType::BText99);
}

void ChestView::OnButtonAD() {
    UserControl* user = UserControl::Instance;
    // Tested before the video starts, so nobody watches one with no chest to open.
    if (!user || user->GetChestCount() == 0) {
        Alert(TextType::BText101);
        return;
    }
    Click();
    const ADInfo* info = user->GetADTypeDic(ADType::OpenChest);
    // Refused as soon as c reaches m: with m at 5, a c of 4 still passes and 5 does not. Without
    // an entry there is no such limit.
    if (info && info->c >= info->m) {
        Alert(TextType::BText105);
        return;
    }
    if (ADManager* ads = user->GetADManager())
        ads->ShowAD(
            ADType::OpenChest, [this](CallbackType t, ADType a) { ADCallBackChest(t, a); }, this);
}

void ChestView::OnButtonOpen() {
    if (!UserControl::Instance || UserControl::Instance->GetChestCount() == 0) {
        Alert(TextType::BText101);
        return;
    }
    Click();
    OpenChest(ADType::Empty);
}

// The reported type is handed on as it is, because OpenChest reads the size of the gain from it.
void ChestView::ADCallBackChest(CallbackType type, ADType adType) {
    if (type != CallbackType::Cancel) OpenChest(adType);
}

void ChestView::OpenChest(ADType adType) {
    GameConfig* gc = GameConfig::Instance;
    UserControl* user = UserControl::Instance;
    // Asked again although the buttons have tested it, since the queue may have changed while a
    // video was running.
    if (!gc || !user || user->GetChestCount() == 0) {
        Alert(TextType::BText101);
        return;
    }
    // Reading the chest leaves it in the queue. Each path below must call ReduceChest once, or the
    // same chest would be opened again.
    int id = user->GetChest();
    const ItemData* data = user->GetItemDatas(id);
    if (!gc->m_ItemConfig.GetItemInfos(id) || !data) {
        // A chest of an item the game no longer knows would block the queue for good.
        user->ReduceChest();
        SetDatas();
        return;
    }
    // An item already at its top level is swapped for the level table's default item. With a
    // maximum of 10, level 9 still gains and level 10 gives the default.
    if (data->l >= gc->m_ItemLevelConfig.GetMaxLevel(id)) id = gc->m_ItemLevelConfig.GetItemDefs();
    if (NoviceManager* n = user->GetNoviceManager()) n->SetNovice(TaskType::S10, 0, 1);
    user->AddItem(id, adType == ADType::OpenChest ? 2 : 1);
    user->ReduceChest();
    // The item tab shows the same levels, so it is refreshed along with this window.
    if (BaseControl::Instance)
        if (ItemView* items = BaseControl::Instance->GetItemView()) items->Refresh();
    SetDatas();
}

// The id is ignored: each cell opens the same list.
void ChestView::OnButtonShowItemList(int) {
    if (UIControl::Instance) UIControl::Instance->ShowView(ViewType::ItemListView);
}

void ChestView::OnClose() {
    if (UIControl::Instance) UIControl::Instance->Close();
}
