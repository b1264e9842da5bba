// A layer's entrance door: Open() swings it open and it closes itself closeDelay seconds later.
// Drawn as a frame with a leaf that narrows while open.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/world/WorldDrawable.h"

namespace platform {

class DoorProp : public Component, public WorldDrawable {
    VG_COMPONENT(DoorProp)
public:
    float closeDelay = 0.5f;
    Color color{0.45f, 0.3f, 0.15f, 1};
    Vector2 size{0.8f, 1.2f};

    void Open();
    bool isOpen() const { return openLeft_ > 0; }

    void Update() override;
    void AddWorldDraw(DrawList& out, const Camera& cam) const override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;

private:
    float openLeft_ = 0;
};

}  // namespace platform
