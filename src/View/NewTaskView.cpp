/*
 * Lists the floors of the timed trial from the saved NewTaskInfos, which NewMapView::DrawTrial
 * fills. Show finds the children and adds the close listener on first use, then Refresh rebuilds
 * the rows from the saved data. The end time in NewTaskTimer picks the texts and helps decide
 * whether the list is shown.
 */
#include "View/NewTaskView.h"

#include "Common/ToolsListener.h"
#include "Configs/GameConfig.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "View/WindowParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(NewTaskView);

using namespace WindowParts;

void NewTaskView::Show() {
    platform::GameObject* go = gameObject();
    if (!m_ScrollView) {
        m_ScrollView = Child(go, "Scroll View");
        m_Content = Child(go, "Scroll View/Viewport/Content");
        m_Item = Child(go, "Scroll View/Viewport/Content/Item");
        m_Text2 = Child(go, "Text2");
        if (m_Item) m_Item->SetActive(false);
        m_Items.clear();
        SetText(go, "Title/Text", Def::lc->GetText(TextType::BText47));
        ToolsListener::OnClickAddListener(TransformOf(go, "ButtonX"), [this] { OnClose(); }, AudioClipType::DefaultButton);
    }
    Refresh();
}

void NewTaskView::Refresh() {
    // The old rows go before the data check, so a refresh without data leaves no stale ones.
    for (auto& row : m_Items)
        if (row) platform::Destroy(row.get());
    m_Items.clear();
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    if (!d || !g) return;
    platform::GameObject* go = gameObject();
    // Reaching the end time exactly already counts as over. The rows of a finished trial are still
    // listed below.
    if (d->NewTaskTimer - u->GetTime() <= 0) {
        SetText(go, "Text", "进入新世界开启试炼。");
        SetText(go, "Desc", "试炼时间已到。");
    } else {
        SetText(go, "Text", "你已进入试炼，无法躲避!");
        SetText(go, "Desc", "试炼限时完成，尽可能探索更深的地牢，你可以获得已进入楼层的奖励!");
    }
    auto shown = [&](bool on) {
        if (m_ScrollView) m_ScrollView->SetActive(on);
        if (m_Text2) m_Text2->SetActive(on);
    };
    // DrawTrial fills the floors whether or not ScheduleTrial set an end time, so a timer of 0
    // hides the list even when floors are stored.
    if (d->NewTaskTimer == 0) {
        shown(false);
        return;
    }
    if (m_Item && m_Content)
        for (const auto& [floor, info] : d->NewTaskInfos) {
            platform::GameObject* row = platform::Instantiate(m_Item.get(), m_Content.get());
            row->SetActive(true);
            m_Items.emplace_back(row);
            SetText(row, "Text", Def::lc->GetText(TextType::BText131, floor));
            SetText(row, "Num", Def::lc->GetText(TextType::BText22, info.num));
            // Without a level an empty text is written, so the template's own does not show.
            SetText(row, "Desc", info.lv > 0 ? Def::lc->GetText(TextType::BText132, info.lv) : "");
            SetSprite(row, "Check", g->m_IconConfig.GetIconsByKey(info.isReward ? "CheckGreen" : "XRed"));
            SetSprite(row, "Icon", g->m_IconConfig.GetIconsByKey(ToString(info.rewardType)));
        }
    shown(!m_Items.empty());
}

void NewTaskView::OnClose() {
    if (UIControl::Instance) UIControl::Instance->Close();
}
