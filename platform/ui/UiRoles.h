// What a component is to the UI walks (a rect, a graphic, a control, ...), found once per component
// class and remembered, so the walks over every object of a frame need no dynamic_cast.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace platform {

enum UiRole : uint32_t {
    kRoleRect = 1u << 0,        // RectTransform
    kRoleMask = 1u << 1,        // RectMask2D
    kRoleFitter = 1u << 2,      // ContentSizeFitter
    kRoleGroup = 1u << 3,       // a LayoutGroup
    kRoleGraphic = 1u << 4,     // a Graphic (Image, Text)
    kRoleSelectable = 1u << 5,  // a Selectable (Button, Toggle, Slider, InputField)
    kRoleScroll = 1u << 6,      // ScrollRect
    kRoleCanvas = 1u << 7,      // Canvas
};

uint32_t RolesOf(const Component* c);

}  // namespace platform
