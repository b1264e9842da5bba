// Places the children side by side, from the left, spacing apart.
#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public LinearLayoutGroup {
    VG_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace platform
