/*
 * Refills the draw list from empty, world first and UI after it, with the canvases updated before
 * the walk reads them.
 */
#include "platform/render/FrameBuilder.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRoles.h"
#include "platform/ui/UiTree.h"
#include "platform/world/WorldRender.h"

namespace platform {

void FrameBuilder::Build(DrawList& out) {
    out.Clear();
    WorldRender::Collect(out);
    Canvas::ForceUpdateCanvases();
    UiTree::Walk([&](const UiNode& n) {
        // The role bit is what allows the unchecked cast to Graphic.
        for (auto& c : n.obj->components())
            if (c->enabled() && !c->destroyed_ && (RolesOf(c.get()) & kRoleGraphic))
                static_cast<const Graphic*>(c.get())->AddDraw(out, n);
    });
}

}  // namespace platform
