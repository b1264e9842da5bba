/*
 * Spawns a floating number above a target from the template of its damage type, with Show as the
 * static entry that forwards to the live Instance.
 */
#include "Controls/DamageNumberControl.h"

#include <cmath>

#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "platform/engine/Registry.h"
#include "platform/world/FloatingNumber.h"

VG_REGISTER_COMPONENT(DamageNumberControl);

DamageNumberControl::~DamageNumberControl() {
    if (Instance == this) Instance = nullptr;
}

void DamageNumberControl::Awake() { Instance = this; }

void DamageNumberControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DamageNumberControl::Spawn(DamageType type, platform::GameObject* target, double value) {
    // NaN and infinity are dropped here, before NumFormat turns the value into text.
    if (!target || !std::isfinite(value) || !GameConfig::Instance) return;
    SavedData* d = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    // An SBoss of 1 switches the numbers off; without a save they still appear.
    if (d && d->SBoss == 1) return;
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    platform::Template tpl = GameConfig::Instance->m_IconConfig.GetObj(type);
    platform::GameObject* n =
        platform::FloatingNumber::Spawn(tpl, target->transform()->position(), ToolsManager::NumFormat(value));
    if (n) n->transform()->localScale = {0.4f, 0.4f, 1};
}

void DamageNumberControl::Show(DamageType type, platform::GameObject* target, double value) {
    if (Instance) Instance->Spawn(type, target, value);
}
