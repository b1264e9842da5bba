/*
 * Copies the stored input into the flags of the CharacterRig on the same object at each update, if
 * there is one.
 */
#include "platform/world/CharacterMotor.h"

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/world/CharacterRig.h"

namespace platform {

VG_REGISTER_COMPONENT(CharacterMotor);

void CharacterMotor::Update() {
    auto* rig = owner_->GetComponent<CharacterRig>();
    if (!rig) return;
    // With no horizontal input, the rig keeps its last facing.
    if (moveInput.x > 0) rig->facing = 1;
    if (moveInput.x < 0) rig->facing = -1;
    rig->walking = !dead && (moveInput.x != 0 || moveInput.y != 0);
    rig->running = rig->walking && run;
    rig->dead = dead;
}

}  // namespace platform
