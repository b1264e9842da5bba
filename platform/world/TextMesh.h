// A label in the world: its text laid out in a box of `size` world units centred on the object
// (lines may run past the box), characterSize world units per font point.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/TextBlock.h"
#include "platform/world/WorldDrawable.h"

namespace platform {

class TextMesh : public Component, public TextBlock, public WorldDrawable {
    VG_COMPONENT(TextMesh)
public:
    TextMesh() {
        alignment = TextAnchor::MiddleCenter;
        horizontalOverflow = HorizontalWrapMode::Overflow;
    }
    Color color = Color::white();
    float characterSize = 0.02f;
    Vector2 size{4, 1};

    void AddWorldDraw(DrawList& out, const Camera& cam) const override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;
    std::string DebugText() const override { return text; }
};

}  // namespace platform
