// The walking animation of a hero. It takes the move vector and the run, melee and dead flags
// from its controller and drives the CharacterRig on its object; it never moves the object.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace platform {

class CharacterMotor : public Component {
    VG_COMPONENT(CharacterMotor)
public:
    Vector2 moveInput;
    bool run = false;
    bool melee = false;
    bool dead = false;

    void SetInput(Vector2 move, bool runFlag, bool meleeFlag) {
        moveInput = move;
        run = runFlag;
        melee = meleeFlag;
    }
    void Update() override;
    nlohmann::json WriteLayout() const override { return nlohmann::json::object(); }
};

}  // namespace platform
