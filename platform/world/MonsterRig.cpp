/*
 * Adds a sine bob to the shared rig's update, held at zero once dead.
 */
#include "platform/world/MonsterRig.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace platform {

VG_REGISTER_COMPONENT(MonsterRig);

void MonsterRig::Update() {
    // Runs the hit flash down; without it a struck monster would stay white.
    Rig::Update();
    phase_ += Time::deltaTime * 2.0f;
    bob_ = dead ? 0 : std::sin(phase_) * size.y * 0.03f;
}

}  // namespace platform
