// A layer's door: opens when a hero walks into its trigger.
#pragma once

#include "platform/engine/Component.h"

namespace platform {
class DoorProp;
}

class DoorControl : public platform::Component {
    VG_COMPONENT(DoorControl)
public:
    platform::Handle<platform::DoorProp> m_Door;

    void Awake() override;
    void OnTriggerEnter2D(platform::GameObject* other) override;
};
