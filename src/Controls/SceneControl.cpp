/*
 * Publishes itself as Instance in Awake and withdraws that pointer on destruction, unless another
 * object has replaced it.
 */
#include "Controls/SceneControl.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(SceneControl);

SceneControl::~SceneControl() {
    if (Instance == this) Instance = nullptr;
}

void SceneControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SceneControl::Show(bool show) { gameObject()->SetActive(show); }
