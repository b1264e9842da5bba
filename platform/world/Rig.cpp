/*
 * Draws the figure from boxes and counts down its hit flash. Update() only runs the flash timer;
 * derived rigs call it and then set bob_, which AddWorldDraw() adds to body, head and eye alike so
 * they move together. A dead figure is one box and ignores the bob.
 */
#include "platform/world/Rig.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Rig::Update() {
    if (flash_ > 0) flash_ -= Time::deltaTime;
}

void Rig::AddWorldDraw(DrawList& out, const Camera& cam) const {
    const Transform& t = *owner_->transform();
    // The flash replaces the colour with white but keeps its alpha, so a translucent figure stays
    // translucent.
    Color body = flash_ > 0 ? Color{1, 1, 1, color.a} : color;
    if (dead) {
        // Lying on the ground, darker.
        Color c{body.r * 0.5f, body.g * 0.5f, body.b * 0.5f, body.a};
        // Width and height trade places, and the centre is lowered so the box rests at the
        // standing figure's feet. At 0.6 by 0.9 it is 0.9 long, 0.3 high and centred at -0.3, with
        // its bottom at -0.45.
        AddBox(out, t, cam, {0, -size.y * 0.5f + size.x * 0.25f}, {size.y, size.x * 0.5f}, c);
        return;
    }
    // Head and body share the full height: at 0.6 by 0.9 the head is 0.36 and the body 0.54,
    // meeting at 0.09 above the centre.
    float head = size.x * 0.6f;
    float bodyH = size.y - head;
    AddBox(out, t, cam, {0, -size.y * 0.5f + bodyH * 0.5f + bob_}, {size.x, bodyH}, body);
    AddBox(out, t, cam, {0, size.y * 0.5f - head * 0.5f + bob_}, {head, head}, body);
    // An eye on the side it faces.
    float eye = head * 0.2f;
    AddBox(out, t, cam, {facing * head * 0.25f, size.y * 0.5f - head * 0.4f + bob_}, {eye, eye},
           Color::black());
}

void Rig::ReadLayout(const nlohmann::json& p) {
    if (auto it = p.find("color"); it != p.end()) color = Color::FromJson(*it, color);
    size = ReadVector2(p, "size", size);
    // Reduces any number to a direction: negatives become -1, and 0 or more becomes 1.
    facing = p.value("facing", facing) < 0 ? -1 : 1;
    dead = p.value("dead", dead);
}

nlohmann::json Rig::WriteLayout() const {
    nlohmann::json j = nlohmann::json::object();
    j["color"] = color.ToJson();
    j["size"] = {size.x, size.y};
    j["facing"] = facing;
    j["dead"] = dead;
    return j;
}

void Rig::DescribeLayout(LayoutSchema& s) const {
    s.Color("color").Vec2("size").Number("facing").Bool("dead");
}

}  // namespace platform
