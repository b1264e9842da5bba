// Draws a sprite (1 world unit per 100 sprite pixels) centred on its object, or a flat
// rectangle of `size` world units in its colour when the sprite is null.
#pragma once

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/world/WorldDrawable.h"

namespace platform {

class SpriteRenderer : public Component, public WorldDrawable {
    VG_COMPONENT(SpriteRenderer)
public:
    SpritePtr sprite;
    std::string DebugState() const override { return sprite ? "sprite=" + sprite->name : ""; }
    Color color = Color::white();
    bool flipX = false;
    Vector2 size{1, 1};
    static constexpr float pixelsPerUnit = 100;

    void AddWorldDraw(DrawList& out, const Camera& cam) const override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;
};

}  // namespace platform
