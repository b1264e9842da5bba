// Draws its sprite stretched over its rect, or a flat rectangle in its colour when the sprite is null.
#pragma once

#include "platform/engine/Assets.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image : public Graphic {
    VG_COMPONENT(Image)
public:
    SpritePtr sprite;
    SpritePtr overrideSprite;  // shown instead of sprite while set (a control's sprite-swap look)
    std::string DebugState() const override { return sprite ? "sprite=" + sprite->name : ""; }

    void AddDraw(DrawList& out, const UiNode& node) const override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;
};

}  // namespace platform
