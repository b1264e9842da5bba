/*
 * Looks up the door on its own object at Awake and opens it when something tagged Player enters
 * the trigger.
 */
#include "Controls/DoorControl.h"

#include "platform/engine/Registry.h"
#include "platform/world/DoorProp.h"

VG_REGISTER_COMPONENT(DoorControl);

void DoorControl::Awake() { m_Door = gameObject()->GetComponent<platform::DoorProp>(); }

void DoorControl::OnTriggerEnter2D(platform::GameObject* other) {
    if (other && other->tag == "Player" && m_Door) m_Door->Open();
}
