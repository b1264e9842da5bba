/*
 * Plays a growing, fading box driven by one age value. Enabling resets the age, Update() advances
 * it while it is below duration, and AddWorldDraw() turns it into progress for size and alpha.
 */
#include "platform/world/OneShotEffect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/LayoutSchema.h"
#include "platform/engine/Registry.h"
#include "platform/ui/RectTransform.h"

namespace platform {

VG_REGISTER_COMPONENT(OneShotEffect);

void OneShotEffect::Update() {
    // The age stops at the first value that reaches duration, so a finished effect stays finished
    // until it is enabled again.
    if (playing()) age_ += Time::deltaTime;
}

void OneShotEffect::AddWorldDraw(DrawList& out, const Camera& cam) const {
    if (!playing() || duration <= 0) return;
    // The check above keeps duration positive and progress below 1 here.
    float t = age_ / duration;
    Vector2 s{startSize.x + (endSize.x - startSize.x) * t, startSize.y + (endSize.y - startSize.y) * t};
    Color c = color;
    // Fades from the configured alpha, not from 1. With the defaults, halfway through gives alpha
    // 0.45 and a box 1.75 units wide.
    c.a *= 1 - t;
    AddBox(out, *owner_->transform(), cam, {0, 0}, s, c);
}

void OneShotEffect::ReadLayout(const nlohmann::json& p) {
    if (auto it = p.find("color"); it != p.end()) color = Color::FromJson(*it, color);
    startSize = ReadVector2(p, "startSize", startSize);
    endSize = ReadVector2(p, "endSize", endSize);
    duration = p.value("duration", duration);
}

nlohmann::json OneShotEffect::WriteLayout() const {
    return {{"color", color.ToJson()},
            {"startSize", {startSize.x, startSize.y}},
            {"endSize", {endSize.x, endSize.y}},
            {"duration", duration}};
}

void OneShotEffect::DescribeLayout(LayoutSchema& s) const {
    s.Color("color").Vec2("startSize").Vec2("endSize").Number("duration");
}

}  // namespace platform
