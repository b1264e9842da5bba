/*
 * Shows each building as a row and sells its levels. Setup makes the rows once, keyed by building
 * id, and SetDatas fills them on showing, on Refresh and after a purchase. OnLvUpButton buys as
 * many levels as the saved batch size SBHM allows, then tells the systems that depend on that
 * building. Between purchases, Update runs CheckBuilding at each timer change for the buy buttons
 * and the tab's red dot.
 */
#include "View/BuildingView.h"

#include "Common/GameFun.h"
#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Managers/NoviceManager.h"
#include "View/ButtonBarView.h"
#include "View/RowParts.h"
#include "View/TopBarView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(BuildingView);

namespace {

// Gives nullptr when the root, the child or its text component is absent, so SetText can be called
// for a label that a row does not have.
platform::Text* TextAt(platform::GameObject* root, const char* path) {
    platform::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<platform::Text>() : nullptr;
}

void SetText(platform::GameObject* root, const char* path, const std::string& s) {
    if (platform::Text* t = TextAt(root, path)) t->text = s;
}

platform::Transform* TransformOf(platform::GameObject* root, const char* path) {
    platform::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->transform() : nullptr;
}

TopBarView* TopBar() { return BaseControl::Instance ? BaseControl::Instance->GetTopBarView() : nullptr; }

void Alert(TextType type) {
    if (TipsControl::Instance) TipsControl::Instance->ShowAlart(type, 1.5f);
}

}  // namespace

void BuildingView::Start() { Setup(); }

void BuildingView::Update() {
    GameConfig* g = GameConfig::Instance;
    if (!g || g->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = g->m_CurrentTimer;
    CheckBuilding();
}

void BuildingView::Setup() {
    // Start, Show and SetDatas all come through here, and whichever is first does the work. The
    // flag keeps rows and listeners from being made twice.
    if (m_Setup) return;
    m_Setup = true;
    StartTab([this] { OnClose(); });
    platform::GameObject* view = m_View.get();
    if (!view) return;
    SetText(view, "Title/Text", Def::lc->GetText(TextType::BText8));
    ToolsListener::OnClickAddListener(
        TransformOf(view, "Button"), [this] { ButtonHot(); }, AudioClipType::DefaultButton);
    m_Content = view->Find("Scroll View/Viewport/Content");
    m_Item = view->Find("Scroll View/Viewport/Content/Item");
    platform::GameObject* scroll = view->Find("Scroll View");
    m_ScrollRect = scroll ? scroll->GetComponent<platform::ScrollRect>() : nullptr;
    m_Text_Hot = TextAt(view, "Button/Text");
    SavedData* sd = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    if (sd && m_Text_Hot) m_Text_Hot->text = GameFun::GetHotNum(sd->SBHM);
    // The item in the scene is the pattern for the rows and is not shown itself; SetDatas switches
    // each row made from it on.
    if (m_Item) m_Item->SetActive(false);

    GameConfig* g = GameConfig::Instance;
    // Fills m_Items with one row per building of the table, under the id that the other methods
    // look it up by. Without a config it is given nullptr in place of the table.
    RowParts::RemakeRows(m_Items, m_Item.get(), m_Content.get(),
                         g ? &g->m_BuildingConfig.GetBuildingInfo() : nullptr);
    ToolsListener::OnClickAddListener(
        TransformOf(view, "Buttons/ButtonUp"), [this] { ButtonUp(); }, AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        TransformOf(view, "Buttons/ButtonDown"), [this] { ButtonDown(); }, AudioClipType::DefaultButton);
}

void BuildingView::Show(bool active) {
    Setup();
    SetShown(active);
    if (active) SetDatas();
}

bool BuildingView::Refresh() {
    // Hidden rows are left alone, because Show fills them anyway when the tab opens.
    if (!IsShown()) return false;
    SetDatas();
    return true;
}

void BuildingView::SetDatas() {
    Setup();
    GameConfig* g = GameConfig::Instance;
    UserControl* u = UserControl::Instance;
    if (!g || !u) return;
    const BuildingConfig& table = g->m_BuildingConfig;
    for (const auto& [id, rowHandle] : m_Items) {
        platform::GameObject* row = rowHandle.get();
        if (!row) continue;
        row->SetActive(true);
        const BuildingInfo* info = table.GetBuildingInfo(id);
        const BuildingData* data = u->GetBuildingDatas(id);
        const BuildingLevelInfo* cur = table.GetCurrentLevel(id);
        // All three are needed: the table entry for name and picture, the player's data for the
        // level, and the current level's row for the effect.
        if (!info || !data || !cur) continue;
        if (platform::GameObject* icon = row->Find("Icon"))
            if (auto* image = icon->GetComponent<platform::Image>()) image->sprite = info->sprite;
        SetText(row, "Name", info->GetName());
        SetText(row, "Lv/Text", Def::lc->GetText(TextType::LV, data->l));
        SetText(row, "Desc1", info->GetDesc());
        platform::Text* ulock = TextAt(row, "Ulock");
        if (ulock) {
            ulock->text = info->GetUlockDesc();
            // Condition text and button are switched on here for each fill; the branch below then
            // leaves their state to GetBuildingValue or turns both off at the top level.
            ulock->SetEnabled(true);
        }
        platform::GameObject* button = row->Find("Button");
        if (button) {
            // The listener carries the building id, so one handler serves all the rows.
            ToolsListener::OnClickAddListener(
                button->transform(), [this](int v) { OnLvUpButton(v); }, id, AudioClipType::purchase);
            button->SetActive(true);
        }
        const BuildingLevelInfo* next = table.GetNextLevel(id);
        // With a top level of 50, level 49 still shows the effect now and next, and the price. At
        // 50 the row shows the final effect alone, without button or condition.
        if (data->l < g->m_BuildingLevelConfig.GetMaxLevel(id) && next) {
            SetText(row, "Desc2", info->GetDesc3(cur->val, next->val));
            SetText(row, "Button/Reward/Text", ToolsManager::NumFormat(next->coin));
            table.GetBuildingValue(id, button, ulock);
        } else {
            SetText(row, "Desc2", info->GetMaxLvDesc(cur->val));
            if (button) button->SetActive(false);
            if (ulock) ulock->SetEnabled(false);
        }
    }
}

// Passes no condition text to GetBuildingValue, so this pass deals with the button alone; the
// texts are SetDatas's work. A building whose row is not found is still asked and can still light
// the red dot.
void BuildingView::CheckBuilding() {
    GameConfig* g = GameConfig::Instance;
    bool any = false;
    // Every row is asked, so that no button stays stale behind the first affordable one.
    if (g && UserControl::Instance)
        for (const auto& [id, info] : g->m_BuildingConfig.GetBuildingInfo()) {
            auto it = m_Items.find(id);
            platform::GameObject* row = it == m_Items.end() ? nullptr : it->second.get();
            platform::GameObject* button = row ? row->Find("Button") : nullptr;
            if (g->m_BuildingConfig.GetBuildingValue(id, button, nullptr)) any = true;
        }
    if (ButtonBarView* bar = BaseControl::Instance ? BaseControl::Instance->GetButtonBarView() : nullptr)
        bar->SetRedDotBuilding(any);
}

void BuildingView::OnLvUpButton(int id) {
    GameConfig* g = GameConfig::Instance;
    UserControl* u = UserControl::Instance;
    SavedData* sd = u ? u->GetSData() : nullptr;
    if (!g || !sd) return;
    BuildingData* data = u->GetBuildingDatas(id);
    if (!data || !g->m_BuildingConfig.GetBuildingInfo(id)) return;
    // The top level does not depend on the current one, so it is read once before the loop, while
    // the price is read in each round.
    const int max = g->m_BuildingLevelConfig.GetMaxLevel(id);
    bool bought = false;
    // Buys one level per round, each at its own price. With a batch of 10, 250 coins and prices of
    // 100, 120 and 140, two levels are bought, 30 coins remain and the third round stops with a
    // message. The largest batch size ends the same way, at the top level or when the coins run
    // out.
    for (int i = 0; i < sd->SBHM; ++i) {
        if (data->l >= max) {
            Alert(TextType::BText83);
            break;
        }
        // Has to be read again in each round, because the level raised below moves the next level
        // and its price.
        const BuildingLevelInfo* next = g->m_BuildingConfig.GetNextLevel(id);
        if (!next) return;
        if (u->GetGoldenCoin() < next->coin) {
            Alert(TextType::BText27);
            break;
        }
        // A level is raised only once it is paid for.
        if (!u->ReduceGoldenCoin2(next->coin)) break;
        if (TopBarView* top = TopBar()) top->RefreshGoldenCoin();
        data->l += 1;
        bought = true;
    }
    // Without a bought level nothing has changed, so the task, the top bar and the rows are left
    // as they are.
    if (!bought) return;
    // Reported once per press with the amount 1, however many levels the batch bought.
    if (NoviceManager* nm = u->GetNoviceManager()) nm->SetNovice(TaskType::S6, id, 1);
    TopBarView* top = TopBar();
    // Each building affects a different part of the game. 2010001 refreshes the warrior value in
    // the top bar, the next three have the divine skills calculated again after 0.1 s, and the
    // others refresh the soldier value. A new building lands in the default case unless it is
    // given its own.
    switch (id) {
        case 2010001:
            if (top) top->RefreshWarrior();
            break;
        case 2010005:
        case 2010006:
        case 2010007:
            u->CalcStartCoroutine(CalcType::DivineSkill, 0.1f);
            break;
        default:
            if (top) top->RefreshSoldier();
            break;
    }
    // Comes last, so that the rows show the levels and prices after the whole batch.
    SetDatas();
}

// The batch size lives in the saved data, where OnLvUpButton reads it as its number of rounds; the
// label is rewritten here to match.
void BuildingView::ButtonHot() {
    SavedData* sd = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    if (!sd) return;
    // 1 -> 10 -> MAX -> 1; a value from a damaged save starts the round again.
    if (sd->SBHM == 1)
        sd->SBHM = 10;
    else if (sd->SBHM == 10)
        sd->SBHM = GameFun::MaxLv;
    else
        sd->SBHM = 1;
    if (m_Text_Hot) m_Text_Hot->text = GameFun::GetHotNum(sd->SBHM);
}

void BuildingView::ButtonUp() {
    // The normalized position runs from 1 at the top of the list to 0 at the bottom.
    if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(1);
}

void BuildingView::ButtonDown() {
    if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(0);
}

void BuildingView::OnClose() { CloseTab(FunType::ButtonBuilding); }
