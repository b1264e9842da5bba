// Builds what a frame shows: the world through the main camera, then every root canvas in order.
#pragma once

#include "platform/ui/DrawList.h"

namespace platform {

class FrameBuilder {
public:
    static void Build(DrawList& out);
};

}  // namespace platform
