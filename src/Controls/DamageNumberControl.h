// Floating numbers over the fight: blows taken by heroes and monsters, kill coins and heals.
#pragma once

#include "Datas/Enums.h"
#include "platform/engine/Component.h"

class DamageNumberControl : public platform::Component {
    VG_COMPONENT(DamageNumberControl)
public:
    static inline DamageNumberControl* Instance = nullptr;
    ~DamageNumberControl() override;

    void Awake() override;
    void OnDestroy() override;

    // One number of the kind's template over target, at scale 0.4; none while the player has
    // them switched off, while this object is inactive, or for a value that is not finite.
    void Spawn(DamageType type, platform::GameObject* target, double value);
    // Spawn on the instance, when there is one.
    static void Show(DamageType type, platform::GameObject* target, double value);
};
