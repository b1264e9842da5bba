/*
 * Turns a sprite or a plain colour into one world box, and saves and restores that choice.
 * AddWorldDraw() takes the box size from the sprite's pixels when it has any and from size
 * otherwise.
 */
#include "platform/world/SpriteRenderer.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteCache.h"

namespace platform {

VG_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::AddWorldDraw(DrawList& out, const Camera& cam) const {
    Vector2 s = size;
    // A sprite without usable dimensions is drawn at the configured size. One of 64 by 128 pixels
    // becomes 0.64 by 1.28 units, and size is then ignored.
    if (sprite && sprite->width > 0 && sprite->height > 0)
        s = {sprite->width / pixelsPerUnit, sprite->height / pixelsPerUnit};
    AddBox(out, *owner_->transform(), cam, {0, 0}, s, color, sprite.get(), flipX);
}

void SpriteRenderer::ReadLayout(const nlohmann::json& p) {
    // A missing or non-string value keeps the current sprite.
    if (auto it = p.find("sprite"); it != p.end() && it->is_string()) sprite = SpriteCache::Load(*it);
    if (auto it = p.find("color"); it != p.end()) color = Color::FromJson(*it, color);
    flipX = p.value("flipX", flipX);
    size = ReadVector2(p, "size", size);
}

nlohmann::json SpriteRenderer::WriteLayout() const {
    nlohmann::json j = {{"color", color.ToJson()}, {"flipX", flipX}, {"size", {size.x, size.y}}};
    // The key is left out for a flat rectangle, which ReadLayout() takes as no change.
    if (sprite) j["sprite"] = SpriteCache::Remember(sprite);
    return j;
}

void SpriteRenderer::DescribeLayout(LayoutSchema& s) const {
    s.String("sprite").Color("color").Bool("flipX").Vec2("size");
}

}  // namespace platform
