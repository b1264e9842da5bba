/*
 * Collects the bars and tab panels from the named children, then routes tab switches and refreshes
 * to the view component on each panel. Awake fills the bar handles and m_ViewDic; the lookups and
 * Show depend on that map, so a tab without a matching child is skipped instead of failing.
 * Showing one tab hides the others through the same dispatch by ViewType.
 */
#include "Controls/BaseControl.h"

#include "View/AchievementView.h"
#include "View/BuildingView.h"
#include "View/ButtonBarView.h"
#include "View/HeroView.h"
#include "View/ItemView.h"
#include "View/LiftBarView.h"
#include "View/RightBarView.h"
#include "View/SettingView.h"
#include "View/StoreView.h"
#include "View/TopBarView.h"
#include "View/TrainingCampView.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(BaseControl);

// Repeats the check of OnDestroy, so Instance does not dangle if the object goes away without that
// call. A newer instance that has taken over stays in place.
BaseControl::~BaseControl() {
    if (Instance == this) Instance = nullptr;
}

void BaseControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BaseControl::Awake() {
    Instance = this;
    m_PintPos = gameObject()->Find("PintPos");
    // The view type is deduced from the handle passed in, so one lambda serves the four bars; a
    // missing child leaves a null handle.
    auto bar = [this]<class T>(const char* name, platform::Handle<T>& field) {
        platform::GameObject* o = gameObject()->Find(name);
        field = o ? o->GetComponent<T>() : nullptr;
    };
    bar("TopBarView", m_TopBarView);
    bar("LiftBarView", m_LiftBarView);
    bar("RightBarView", m_RightBarView);
    bar("ButtonBarView", m_ButtonBarView);
    for (ViewType t : {ViewType::BuildingView, ViewType::HeroView, ViewType::ItemView, ViewType::StoreView,
                       ViewType::SettingView, ViewType::AchievementView, ViewType::TrainingCampView})
        Init(t);
}

void BaseControl::Init(ViewType type) {
    if (platform::GameObject* o = gameObject()->Find(ToString(type))) m_ViewDic[type] = o;
}

platform::GameObject* BaseControl::GetTab(ViewType type) const {
    auto it = m_ViewDic.find(type);
    return it == m_ViewDic.end() ? nullptr : it->second.get();
}

void BaseControl::Show(ViewType viewType) {
    platform::GameObject* target = GetTab(viewType);
    // Checked before anything is hidden, so asking for an unregistered tab leaves the open one as
    // it is.
    if (!target) return;
    for (const auto& [type, go] : m_ViewDic)
        if (type != viewType && go) Show(go.get(), type, false);
    Show(target, viewType, true);
}

namespace {

template <class T>
void ShowTab(platform::GameObject* go, bool active) {
    // A panel without the expected component is passed over.
    if (T* t = go->GetComponent<T>()) t->Show(active);
}

}  // namespace

void BaseControl::Show(platform::GameObject* go, ViewType viewType, bool active) {
    if (!go) return;
    switch (viewType) {
        case ViewType::BuildingView:
            ShowTab<BuildingView>(go, active);
            break;
        case ViewType::HeroView:
            ShowTab<HeroView>(go, active);
            break;
        case ViewType::ItemView:
            ShowTab<ItemView>(go, active);
            break;
        case ViewType::StoreView:
            ShowTab<StoreView>(go, active);
            break;
        case ViewType::SettingView:
            ShowTab<SettingView>(go, active);
            break;
        case ViewType::AchievementView:
            ShowTab<AchievementView>(go, active);
            break;
        case ViewType::TrainingCampView:
            ShowTab<TrainingCampView>(go, active);
            break;
        default:
            break;
    }
}

// The tabs are asked in a fixed order and the bool from Refresh ends the search: with the item tab
// open, hero and building answer false, item answers true and the store is not asked. The store
// comes last, so its answer is not needed.
void BaseControl::Refresh() {
    if (TopBarView* top = GetTopBarView()) top->RefreshGridText();
    // Only the first tab that is open fills again; a missing tab counts as closed.
    if (HeroView* v = GetTabComponent<HeroView>(ViewType::HeroView); v && v->Refresh()) return;
    if (BuildingView* v = GetTabComponent<BuildingView>(ViewType::BuildingView); v && v->Refresh()) return;
    if (ItemView* v = GetTabComponent<ItemView>(ViewType::ItemView); v && v->Refresh()) return;
    if (StoreView* v = GetTabComponent<StoreView>(ViewType::StoreView)) v->Refresh();
}

HeroView* BaseControl::GetHeroView() const { return GetTabComponent<HeroView>(ViewType::HeroView); }
ItemView* BaseControl::GetItemView() const { return GetTabComponent<ItemView>(ViewType::ItemView); }
AchievementView* BaseControl::GetAchievementView() const {
    return GetTabComponent<AchievementView>(ViewType::AchievementView);
}
