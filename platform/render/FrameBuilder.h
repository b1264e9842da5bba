// Builds what a frame shows: the world through the main camera, then every root canvas in order.
// It sits above ui/ and world/, which know nothing of each other's drawing.
#pragma once

#include "platform/ui/DrawList.h"

namespace platform {

class FrameBuilder {
public:
    static void Build(DrawList& out);
};

}  // namespace platform
