/*
 * Draws, loads and saves a sprite graphic; overrideSprite affects drawing alone, and WriteLayout
 * stores sprite.
 */
#include "platform/ui/Image.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Registry.h"
#include "platform/ui/SpriteCache.h"

namespace platform {

VG_REGISTER_COMPONENT(Image);

void Image::AddDraw(DrawList& out, const UiNode& node) const {
    DrawCmd c = BaseCmd(node);
    // This is color times tint, so zero alpha in either adds no command.
    if (c.color.a <= 0) return;
    // The command holds a raw pointer, so the sprite must stay owned until the list has been
    // drawn.
    c.sprite = overrideSprite ? overrideSprite.get() : sprite.get();
    out.cmds.push_back(c);
}

void Image::ReadLayout(const nlohmann::json& p) {
    ReadGraphic(p);
    if (auto it = p.find("sprite"); it != p.end() && it->is_string())
        sprite = SpriteCache::Load(it->get<std::string>());
}

nlohmann::json Image::WriteLayout() const {
    nlohmann::json j = nlohmann::json::object();
    WriteGraphic(j);
    if (sprite) j["sprite"] = SpriteCache::Remember(sprite);
    return j;
}

void Image::DescribeLayout(LayoutSchema& s) const {
    DescribeGraphic(s);
    s.String("sprite");
}

}  // namespace platform
