// The rig of a monster: the shared figure, breathing slowly while alive.
#pragma once

#include "platform/world/Rig.h"

namespace platform {

class MonsterRig : public Rig {
    VG_COMPONENT(MonsterRig)
public:
    MonsterRig() {
        color = {0.55f, 0.25f, 0.25f, 1};
        size = {0.8f, 0.8f};
        facing = -1;
    }
    void Update() override;
};

}  // namespace platform
