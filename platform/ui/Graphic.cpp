/*
 * Holds what graphics share: reading and writing colour and hit flag, and starting a draw command.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/LayoutSchema.h"

namespace platform {

void Graphic::ReadGraphic(const nlohmann::json& p) {
    // The current colour is the default, so an unreadable value changes nothing.
    if (auto it = p.find("color"); it != p.end()) color = Color::FromJson(*it, color);
    raycastTarget = p.value("raycastTarget", raycastTarget);
}

void Graphic::WriteGraphic(nlohmann::json& j) const {
    j["color"] = color.ToJson();
    j["raycastTarget"] = raycastTarget;
}

DrawCmd Graphic::BaseCmd(const UiNode& node) const {
    DrawCmd c;
    node.Corners(node.rect, c.corners);
    // WriteGraphic leaves tint out, so a saved layout keeps the plain colour.
    c.color = color * tint;
    c.clipped = node.clipped;
    c.clip = node.clip;
    return c;
}

void Graphic::DescribeGraphic(LayoutSchema& s) {
    s.Color("color").Bool("raycastTarget");
}

}  // namespace platform
