// The consent step of start-up (placeholder until the start-up flow lands: records the call).
#pragma once

#include "platform/engine/Component.h"

class PrivacyControl : public platform::Component {
    VG_COMPONENT(PrivacyControl)
public:
    static inline PrivacyControl* Instance = nullptr;
    ~PrivacyControl() override;

    void Awake() override;
    void OnDestroy() override;
    void Show();

    bool m_Shown = false;
};
