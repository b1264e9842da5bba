// What a backend must provide: time for each frame, input events into the engine, and output.
// Two implement it: platform/headless (no window, virtual clock) and platform/sdl (the window).
#pragma once

#include <string>

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;
    // Opens whatever the backend needs; false with a message on stderr when it cannot.
    virtual bool Init() = 0;
    // Delivers pending input to the engine; false once the user closed the window.
    virtual bool PumpEvents() = 0;
    // Seconds of game time the next frame covers.
    virtual float NextFrameTime() = 0;
    // Draws the tree (nothing headless) and keeps the target frame rate.
    virtual void Present() = 0;
    // Real seconds since start.
    virtual double RealTime() = 0;
    // Writes the current frame as PNG; false where there is no frame to write.
    virtual bool Screenshot(const std::string& file) { (void)file; return false; }
    virtual void Shutdown() {}
    virtual bool IsHeadless() const = 0;
};

}  // namespace platform
