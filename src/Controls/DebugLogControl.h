// The developer log panel: kept across scene loads and always hidden (it deactivates its own
// object whenever it is enabled); it collects no lines.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class DebugLogControl : public platform::Component {
    VG_COMPONENT(DebugLogControl)
public:
    static inline DebugLogControl* Instance = nullptr;

    platform::Handle<platform::Text> m_Log;
    platform::Handle<platform::Button> m_ButtonX;
    platform::Handle<platform::Button> m_Button;
    platform::Handle<platform::Button> m_ButtonClear;
    platform::Handle<platform::GameObject> m_View;
    bool m_Flag = false;

    void Awake() override;
    void DescribeLayout(platform::LayoutSchema& s) const override;
    void OnEnable() override;
    void OnDestroy() override;
};
