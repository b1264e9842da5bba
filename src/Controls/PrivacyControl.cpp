#include "Controls/PrivacyControl.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(PrivacyControl);

PrivacyControl::~PrivacyControl() {
    if (Instance == this) Instance = nullptr;
}

void PrivacyControl::Awake() { Instance = this; }

void PrivacyControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PrivacyControl::Show() { m_Shown = true; }
