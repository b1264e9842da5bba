// The consent step of start-up: asked until accepted once; accepting stores "PrivacyState" and
// loads "Login", declining quits.
#pragma once

#include "platform/engine/Component.h"

class PrivacyControl : public platform::Component {
    VG_COMPONENT(PrivacyControl)
public:
    static inline PrivacyControl* Instance = nullptr;
    ~PrivacyControl() override;

    // Scene objects set in the layout.
    platform::Handle<platform::GameObject> m_View;
    platform::Handle<platform::GameObject> m_Button1;
    platform::Handle<platform::GameObject> m_Button2;
    platform::Handle<platform::GameObject> m_ButtonPlay1;
    platform::Handle<platform::GameObject> m_ButtonPlay2;
    platform::Handle<platform::GameObject> m_Desc;
    platform::Handle<platform::GameObject> m_UserAgreement;
    platform::Handle<platform::GameObject> m_PrivacyPolicy;
    platform::Handle<platform::GameObject> m_ButtonOK;
    // The scene's loading label, hidden while the window asks (it would show through).
    platform::Handle<platform::GameObject> m_Loading;

    void Awake() override;
    void DescribeLayout(platform::LayoutSchema& s) const override;
    void OnDestroy() override;
    // After the table build: straight to "Login" once consent was given, else the window.
    void Show();

    bool m_Shown = false;  // the consent window was opened
};
