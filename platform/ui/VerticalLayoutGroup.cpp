/*
 * Only registers the component; placement is inherited from LinearLayoutGroup.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/engine/Registry.h"

namespace platform {

VG_REGISTER_COMPONENT(VerticalLayoutGroup);

}  // namespace platform
