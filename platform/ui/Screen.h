// The logical screen every canvas and camera maps to: a 720x1280 portrait canvas, y upward
// from the lower-left corner. The window backend scales it to fit and letterboxes the rest.
#pragma once

namespace platform {

struct Screen {
    static constexpr int width = 720;
    static constexpr int height = 1280;
};

}  // namespace platform
