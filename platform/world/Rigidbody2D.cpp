/*
 * Registers the marker component that Physics2D::Step() looks up through a collider's
 * attachedRigidbody().
 */
#include "platform/world/Rigidbody2D.h"

#include "platform/engine/Registry.h"

namespace platform {

VG_REGISTER_COMPONENT(Rigidbody2D);

}  // namespace platform
