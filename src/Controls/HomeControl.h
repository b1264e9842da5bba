// The home (layer 0) at the top of the tower: the heroes' spawn point "Tmp" and its spawn effect.
#pragma once

#include "platform/engine/Component.h"

class HomeControl : public platform::Component {
    VG_COMPONENT(HomeControl)
public:
    platform::Handle<platform::GameObject> m_Play;

    void Awake() override;
    // A copy of the spawn effect under the home, played once and gone 2 s later.
    void Play();
};

// Copies effect under parent, shows it with its flash enabled and destroys it 2 s later.
void PlaySpawnEffect(platform::GameObject* effect, platform::GameObject* parent);
