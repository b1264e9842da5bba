// The main-screen shell: the four bars and the seven tabs among its children, the exclusive tab
// switch, and the refresh of the open tab after every recalculation.
#pragma once

#include <tsl/ordered_map.h>

#include "Datas/Enums.h"
#include "platform/engine/Component.h"

class TopBarView;
class LiftBarView;
class RightBarView;
class ButtonBarView;
class HeroView;
class ItemView;
class AchievementView;

class BaseControl : public platform::Component {
    VG_COMPONENT(BaseControl)
public:
    static inline BaseControl* Instance = nullptr;
    ~BaseControl() override;

    // The tab panels found among the children, in registration order.
    tsl::ordered_map<ViewType, platform::Handle<platform::GameObject>> m_ViewDic;
    platform::Handle<platform::GameObject> m_PintPos;
    platform::Handle<TopBarView> m_TopBarView;
    platform::Handle<LiftBarView> m_LiftBarView;
    platform::Handle<RightBarView> m_RightBarView;
    platform::Handle<ButtonBarView> m_ButtonBarView;

    void Awake() override;
    void OnDestroy() override;

    // Registers the child named by the type; nothing when there is no such child.
    void Init(ViewType type);
    // Shows the tab of viewType and hides every other; nothing for a type not registered.
    void Show(ViewType viewType);
    // Show(active) of the tab component of that type on go; other types do nothing.
    void Show(platform::GameObject* go, ViewType viewType, bool active);
    // After a recalculation: the timed-skill lines and the one open tab of hero, building, item, store.
    void Refresh();

    // nullptr while the tab or bar is missing.
    HeroView* GetHeroView() const;
    ItemView* GetItemView() const;
    AchievementView* GetAchievementView() const;
    TopBarView* GetTopBarView() const { return m_TopBarView.get(); }
    LiftBarView* GetLiftBarView() const { return m_LiftBarView.get(); }
    RightBarView* GetRightBarView() const { return m_RightBarView.get(); }
    ButtonBarView* GetButtonBarView() const { return m_ButtonBarView.get(); }

    // The registered tab object of a type, or nullptr.
    platform::GameObject* GetTab(ViewType type) const;
    template <class T>
    T* GetTabComponent(ViewType type) const {
        platform::GameObject* go = GetTab(type);
        return go ? go->GetComponent<T>() : nullptr;
    }
};
