// The pop-up manager: one window at a time by ViewType, made from its template on first use and
// kept, with a shared backdrop whose tap closes it.
#pragma once

#include <tsl/ordered_map.h>

#include "Datas/Enums.h"
#include "platform/engine/Component.h"

class UIControl : public platform::Component {
    VG_COMPONENT(UIControl)
public:
    static inline UIControl* Instance = nullptr;
    ~UIControl() override;

    // The windows made or found so far.
    tsl::ordered_map<ViewType, platform::Handle<platform::GameObject>> m_ViewDic;
    platform::Handle<platform::GameObject> m_ButtonBG;

    void Awake() override;
    void OnDestroy() override;

    // Closes what is open and shows the window of type (filled anew on every showing); when it is
    // neither a child nor a template under "Prefabs/UIControl/", nothing changes.
    void ShowView(ViewType type);
    platform::GameObject* GetView(ViewType type) const;
    platform::Transform* InitView(ViewType type, platform::Transform* tr);
    // Hides the backdrop and every window.
    void Close();
};
