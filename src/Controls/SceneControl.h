// A scene-wide switch that no scene flow uses: Show turns its own object on or off.
#pragma once

#include "platform/engine/Component.h"

class SceneControl : public platform::Component {
    VG_COMPONENT(SceneControl)
public:
    static inline SceneControl* Instance = nullptr;
    ~SceneControl() override;
    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void Show(bool show);
};
