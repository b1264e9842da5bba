/*
 * Adds a walking bob to Rig, reset whenever the character stops or dies.
 */
#include "platform/world/CharacterRig.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace platform {

VG_REGISTER_COMPONENT(CharacterRig);

void CharacterRig::Update() {
    Rig::Update();
    if (walking && !dead) {
        phase_ += Time::deltaTime * (running ? 14.0f : 8.0f);
        // The absolute value makes every half wave an upward hop.
        bob_ = std::abs(std::sin(phase_)) * size.y * 0.06f;
    } else {
        phase_ = 0;
        bob_ = 0;
    }
}

}  // namespace platform
