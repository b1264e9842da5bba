// Runs frames on a backend until the game quits, the window closes, a time limit or a script ends.
#pragma once

#include <functional>

#include "platform/Backend.h"

namespace platform {

struct LoopOptions {
    double maxGameSeconds = -1;  // < 0: no limit
    // Called before each frame; returns false to stop (scripts), sets exitCode on failure.
    std::function<bool(float nextDt)> beforeFrame;
};

// Returns the exit code: 0 on a normal end.
int RunMainLoop(Backend& backend, const LoopOptions& options, int& exitCode);

}  // namespace platform
