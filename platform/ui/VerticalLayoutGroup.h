// Places the children one under the other, from the top, spacing apart.
#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public LinearLayoutGroup {
    VG_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace platform
