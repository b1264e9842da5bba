/*
 * Registers the horizontal group, whose arranging is inherited from LinearLayoutGroup.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/engine/Registry.h"

namespace platform {

VG_REGISTER_COMPONENT(HorizontalLayoutGroup);

}  // namespace platform
