// Marks a moving body (a hero): its colliders, and those of its children, meet triggers.
// Bodies move by their transforms; there is no simulation.
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class Rigidbody2D : public Component {
    VG_COMPONENT(Rigidbody2D)
public:
    nlohmann::json WriteLayout() const override { return nlohmann::json::object(); }
};

}  // namespace platform
