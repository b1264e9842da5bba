// The no-window backend: a virtual clock of a fixed frame time, no output. While an HTTP
// request is out, frames are paced to real time, so a reply and its time limit take the same
// game time as in the window.
#pragma once

#include "platform/Backend.h"

namespace platform {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float frameTime = 1.0f / 45.0f) : frameTime_(frameTime) {}
    bool Init() override { return true; }
    bool PumpEvents() override { return true; }
    float NextFrameTime() override { return frameTime_; }
    // Real time follows the virtual clock, so timed waits behave the same on any machine.
    void Present() override;
    double RealTime() override { return real_; }
    bool IsHeadless() const override { return true; }

private:
    float frameTime_;
    double real_ = 0;
};

}  // namespace platform
