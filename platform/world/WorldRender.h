// Builds the world part of a frame's draw list: what the main camera sees, far to near (higher z
// first) and then in tree order; objects under a canvas are left to the UI.
#pragma once

#include "platform/ui/DrawList.h"

namespace platform {

class WorldRender {
public:
    static void Collect(DrawList& out);
};

}  // namespace platform
