#include "platform/world/FrameSystems.h"

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/Physics2D.h"
#include "platform/world/Tweens.h"

namespace platform {

void FrameSystems::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::Get().AddFrameHook([](float dt) { Step(dt); });
}

void FrameSystems::Step(float dt) {
    EventSystem::Process();
    Tweens::Step(dt);
    Physics2D::Step();
}

// Installed with the program: every build that links the platform runs these steps.
static const bool g_installed = [] {
    FrameSystems::Install();
    return true;
}();

}  // namespace platform
