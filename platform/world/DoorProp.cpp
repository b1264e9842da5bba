/*
 * Runs the door on one countdown: Open() loads it, Update() drains it by frame time, and
 * AddWorldDraw() picks the leaf width from whether any of it is left. The layout methods share
 * three keys, and a key missing on reading keeps the current value.
 */
#include "platform/world/DoorProp.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/ui/RectTransform.h"

namespace platform {

VG_REGISTER_COMPONENT(DoorProp);

// Assigns instead of adding, so opening an open door restarts the full delay. A closeDelay of 0 or
// less leaves it shut.
void DoorProp::Open() { openLeft_ = closeDelay; }

void DoorProp::Update() {
    if (openLeft_ > 0) openLeft_ -= Time::deltaTime;
}

void DoorProp::AddWorldDraw(DrawList& out, const Camera& cam) const {
    const Transform& t = *owner_->transform();
    Color frame{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a};
    AddBox(out, t, cam, {0, 0}, {size.x * 1.15f, size.y * 1.08f}, frame);
    Color dark{0.05f, 0.05f, 0.05f, color.a};
    AddBox(out, t, cam, {0, 0}, size, dark);
    float leaf = isOpen() ? size.x * 0.15f : size.x;
    // Moves the centre so the leaf's left edge stays at -size.x / 2. At width 0.8 the open leaf is
    // 0.12 wide and centred at -0.34.
    AddBox(out, t, cam, {-size.x * 0.5f + leaf * 0.5f, 0}, {leaf, size.y}, color);
}

void DoorProp::ReadLayout(const nlohmann::json& p) {
    closeDelay = p.value("closeDelay", closeDelay);
    if (auto it = p.find("color"); it != p.end()) color = Color::FromJson(*it, color);
    size = ReadVector2(p, "size", size);
}

nlohmann::json DoorProp::WriteLayout() const {
    return {{"closeDelay", closeDelay}, {"color", color.ToJson()}, {"size", {size.x, size.y}}};
}

void DoorProp::DescribeLayout(LayoutSchema& s) const {
    s.Number("closeDelay").Color("color").Vec2("size");
}

}  // namespace platform
