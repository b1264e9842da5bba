// A spawn flash: each time it is enabled it plays once, a box of its colour that grows from
// startSize to endSize and fades out over duration seconds, then draws nothing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/world/WorldDrawable.h"

namespace platform {

class OneShotEffect : public Component, public WorldDrawable {
    VG_COMPONENT(OneShotEffect)
public:
    Color color{1, 0.95f, 0.6f, 0.9f};
    Vector2 startSize{0.5f, 0.5f};
    Vector2 endSize{3, 3};
    float duration = 0.5f;

    bool playing() const { return age_ < duration; }
    float age() const { return age_; }

    void OnEnable() override { age_ = 0; }
    void Update() override;
    void AddWorldDraw(DrawList& out, const Camera& cam) const override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;

private:
    float age_ = 1e9f;  // not playing until enabled
};

}  // namespace platform
