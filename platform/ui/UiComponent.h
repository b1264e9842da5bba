// Base of components that sit on UI rows; a recycling list calls onUpdateItem(i) on the rows it
// shows to have them show data index i.
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class UiComponent : public Component {
public:
    virtual void onUpdateItem(int index) { (void)index; }
};

}  // namespace platform
