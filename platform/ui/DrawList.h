// What a frame draws, in order: flat or textured quads and text blocks in logical screen
// coordinates (720x1280, y upward). Built by the platform, drawn by the window backend.
#pragma once

#include <vector>

#include "platform/engine/Assets.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace platform {

struct TextBlock;

struct DrawCmd {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    Vector2 corners[4];  // lower-left, upper-left, upper-right, lower-right
    Color color;
    const Sprite* sprite = nullptr;  // Quad: nullptr draws a flat rectangle
    bool flipX = false;
    const TextBlock* text = nullptr;  // Text: laid out in a box of boxSize text units
    Vector2 boxSize;
    bool clipped = false;
    Rect clip;
};

struct DrawList {
    std::vector<DrawCmd> cmds;
    void Clear() { cmds.clear(); }
};

}  // namespace platform
