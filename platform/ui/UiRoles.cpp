/*
 * Maps a component to a bit mask of its UI roles, running the casts on the first component met of
 * a class and answering later ones from a static list.
 */
#include "platform/ui/UiRoles.h"

#include <utility>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace platform {

uint32_t RolesOf(const Component* c) {
    // Keyed by the class's type-name literal: one entry per component class (a few dozen).
    static std::vector<std::pair<const char*, uint32_t>> memo;
    const char* key = c->TypeName();
    // Compares addresses, not text, so TypeName() has to return the same pointer for every object
    // of a class.
    for (const auto& [k, roles] : memo)
        if (k == key) return roles;
    uint32_t r = 0;
    if (dynamic_cast<const RectTransform*>(c)) r |= kRoleRect;
    if (dynamic_cast<const RectMask2D*>(c)) r |= kRoleMask;
    if (dynamic_cast<const ContentSizeFitter*>(c)) r |= kRoleFitter;
    if (dynamic_cast<const LayoutGroup*>(c)) r |= kRoleGroup;
    if (dynamic_cast<const Graphic*>(c)) r |= kRoleGraphic;
    if (dynamic_cast<const Selectable*>(c)) r |= kRoleSelectable;
    if (dynamic_cast<const ScrollRect*>(c)) r |= kRoleScroll;
    if (dynamic_cast<const Canvas*>(c)) r |= kRoleCanvas;
    // A mask of 0 is stored too, which spares non-UI classes the casts next time.
    memo.emplace_back(key, r);
    return r;
}

}  // namespace platform
