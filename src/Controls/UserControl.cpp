#include "Controls/UserControl.h"

#include "Managers/CalcManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(UserControl);

UserControl::UserControl() = default;

UserControl::~UserControl() {
    if (Instance == this) Instance = nullptr;
}

void UserControl::Awake() {
    Instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void UserControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
