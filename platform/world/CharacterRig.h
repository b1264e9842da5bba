// The rig of a hero: the shared figure, bobbing while its motor walks (faster when running).
#pragma once

#include "platform/world/Rig.h"

namespace platform {

class CharacterRig : public Rig {
    VG_COMPONENT(CharacterRig)
public:
    bool walking = false;
    bool running = false;

    void Update() override;
};

}  // namespace platform
