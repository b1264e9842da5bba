#include "Controls/LoginControl.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(LoginControl);

LoginControl::LoginControl() : m_CheckAntiInfo(std::make_unique<CheckAntiInfo>()) {}

LoginControl::~LoginControl() {
    if (Instance == this) Instance = nullptr;
}

void LoginControl::Awake() {
    Instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void LoginControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
