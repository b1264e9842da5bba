/*
 * Only registers the component type; the mask holds no state.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/engine/Registry.h"

namespace platform {

VG_REGISTER_COMPONENT(RectMask2D);

}  // namespace platform
