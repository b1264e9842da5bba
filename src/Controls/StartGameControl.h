// The "StartGame" scene: loads "Main" on its first frame.
#pragma once

#include "platform/engine/Component.h"

class StartGameControl : public platform::Component {
    VG_COMPONENT(StartGameControl)
public:
    static inline StartGameControl* Instance = nullptr;
    ~StartGameControl() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_Loaded = false;
};
