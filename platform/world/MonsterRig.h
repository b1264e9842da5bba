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
    void ReadLayout(const nlohmann::json& p) override { ReadRig(p); }
    nlohmann::json WriteLayout() const override {
        nlohmann::json j = nlohmann::json::object();
        WriteRig(j);
        return j;
    }

private:
    float phase_ = 0;
};

}  // namespace platform
