// The per-frame steps of the UI and world modules, run by one engine frame hook in a fixed order
// after the routines: pointer dispatch (clicks), tweens, then triggers (so they see final positions).
#pragma once

namespace platform {

class FrameSystems {
public:
    // Installs the hook once (done at start-up; calling again does nothing).
    static void Install();
    static void Step(float dt);
};

}  // namespace platform
