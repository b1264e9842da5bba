/*
 * Fills the achievements tab and keeps its red dot up to date. Setup finds the parts once, whether
 * Start or Show comes first, and gives the list its length. Show then lays the rows out at the
 * first opening and rewrites the count. Update works on the dot alone, so it also changes while
 * the tab is closed.
 */
#include "View/AchievementView.h"

#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Items/AchievementItem.h"
#include "View/ButtonBarView.h"
#include "platform/engine/Registry.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(AchievementView);

void AchievementView::Start() { Setup(); }

void AchievementView::Setup() {
    if (m_Setup) return;
    // Set before the work, so a missing view or child is not looked for again at a later call.
    m_Setup = true;
    StartTab([this] { OnClose(); });
    platform::GameObject* view = m_View.get();
    if (!view) return;
    if (platform::GameObject* t = view->Find("Title/Text"))
        if (auto* text = t->GetComponent<platform::Text>()) text->text = Def::lc->GetText(TextType::BText118);
    if (platform::GameObject* n = view->Find("Num")) m_Num = n->GetComponent<platform::Text>();
    if (platform::GameObject* s = view->Find("Vertical Scroll View"))
        scrollView = s->GetComponent<platform::RecyclingList>();
    // One cell per category, not per achievement. The length has to be known before Show calls
    // RefillCells.
    if (scrollView && GameConfig::Instance)
        scrollView->totalCount = static_cast<int>(GameConfig::Instance->m_AchievementConfig.GetAch().size());
    CheckRedDot();
}

void AchievementView::Update() {
    GameConfig* g = GameConfig::Instance;
    // The timer value last handled is kept, so the check over the achievements runs once per timer
    // change and not in every frame.
    if (!g || g->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = g->m_CurrentTimer;
    SetRedDot(g->m_AchievementConfig.CheckAchievementUnlock());
}

void AchievementView::Show(bool active) {
    Setup();
    SetShown(active);
    // The list lays its rows out once it has a size, the first time it is shown.
    if (active && !m_Filled && scrollView) {
        m_Filled = true;
        scrollView->RefillCells();
    }
    // Written on hiding as well as on showing; it costs little and needs no row.
    WriteNum();
}

void AchievementView::OnClose() { CloseTab(FunType::ButtonAchievement); }

void AchievementView::WriteNum() {
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    if (!m_Num || !u || !g) return;
    m_Num->text =
        Def::lc->GetText(TextType::BText35, u->GetAchievementDatasCount(), g->m_AchievementConfig.GetCount());
}

void AchievementView::CheckRedDot() {
    WriteNum();
    GameConfig* g = GameConfig::Instance;
    UserControl* u = UserControl::Instance;
    bool on = false;
    if (g && u)
        for (const auto& [type, rows] : g->m_AchievementConfig.GetAch()) {
            for (const auto& [id, row] : rows) {
                AchievementData* d = u->GetAchievementDatasByID(type, id);
                // An achievement without a data record counts as unclaimed, so it can light the
                // dot as soon as its goal is met.
                bool claimed = d && d->T == RewardType::E;
                if (!claimed &&
                    AchievementConfig::SwitchUnlockType(row.unlockType, row.primary1, row.primary2)) {
                    on = true;
                    break;
                }
            }
            // The break above leaves just the inner loop; this one ends the search over the
            // categories, since one hit is enough.
            if (on) break;
        }
    SetRedDot(on);
}

void AchievementView::SetRedDot(bool on) {
    if (ButtonBarView* bar = BaseControl::Instance ? BaseControl::Instance->GetButtonBarView() : nullptr)
        bar->SetRedDotAchievement(on);
}
