/*
 * Requests the next scene from Update and sets m_Loaded before doing so, so later frames do not
 * request it again.
 */
#include "Controls/StartGameControl.h"

#include "Common/MyResources.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(StartGameControl);

StartGameControl::~StartGameControl() {
    if (Instance == this) Instance = nullptr;
}

void StartGameControl::Awake() { Instance = this; }

void StartGameControl::Update() {
    if (m_Loaded) return;
    m_Loaded = true;
    MyResources::LoadScene("Main");
}

void StartGameControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
