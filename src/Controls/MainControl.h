// The main scene's bootstrap: starts the player state, then activates the scene's controls.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

class MainControl : public platform::Component {
    VG_COMPONENT(MainControl)
public:
    static inline MainControl* Instance = nullptr;
    ~MainControl() override;

    // Objects that must start only after the save is loaded, in list order (layout "m_Control").
    std::vector<platform::Handle<platform::GameObject>> m_Control;
    // The camera and tap component (layout "m_RotationControl", an object path).
    platform::Handle<platform::Component> m_RotationControl;

    void Awake() override;
    void DescribeLayout(platform::LayoutSchema& s) const override;
    void Update() override;
    void OnDestroy() override;

    void InitCallBack();
    // Before a new world: every control object off, the camera control disabled.
    void Clear();

private:
    void BindLayout();
};
