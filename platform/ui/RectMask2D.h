// Clips the drawing and the pointer hits of everything below it to its own rect.
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class RectMask2D : public Component {
    VG_COMPONENT(RectMask2D)
public:
    nlohmann::json WriteLayout() const override { return nlohmann::json::object(); }
};

}  // namespace platform
