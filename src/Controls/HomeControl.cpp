/*
 * Hides the home's effect template on Awake and, on each Play, shows a short-lived copy of it, so
 * the template itself is never used up.
 */
#include "Controls/HomeControl.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"
#include "platform/world/OneShotEffect.h"

VG_REGISTER_COMPONENT(HomeControl);

// The effect template's copy, shown with its flash enabled.
void PlaySpawnEffect(platform::GameObject* effect, platform::GameObject* parent) {
    if (!effect || !parent) return;
    platform::GameObject* copy = platform::Instantiate(effect, parent);
    if (!copy) return;
    copy->transform()->localPosition = effect->transform()->localPosition;
    // The template was switched off in Awake, so its copy is activated explicitly before the flash
    // components are enabled.
    copy->SetActive(true);
    for (auto& c : copy->components())
        if (auto* fx = dynamic_cast<platform::OneShotEffect*>(c.get())) fx->SetEnabled(true);
    platform::Destroy(copy, 2.0f);
}

void HomeControl::Awake() {
    m_Play = gameObject()->Find("Play");
    if (m_Play) m_Play->SetActive(false);
}

void HomeControl::Play() { PlaySpawnEffect(m_Play.get(), gameObject()); }
