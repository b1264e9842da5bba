// Shared by the character and monster rigs until real art exists: a figure drawn as simple shapes
// in the template's colour, facing left or right, flashing when hit and lying down when dead.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/world/WorldDrawable.h"

namespace platform {

class Rig : public Component, public WorldDrawable {
public:
    Color color{0.8f, 0.8f, 0.8f, 1};
    Vector2 size{0.6f, 0.9f};  // world units
    int facing = 1;            // 1 right, -1 left
    bool dead = false;
    static constexpr float flashTime = 0.15f;

    // The reaction to a blow from the front: a short flash.
    void InjuredFront() { flash_ = flashTime; }
    float flashLeft() const { return flash_; }

    void Update() override;
    void AddWorldDraw(DrawList& out, const Camera& cam) const override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;

protected:
    float bob_ = 0;  // vertical offset of the body (walking)
    float flash_ = 0;
    float phase_ = 0;  // of the body's bobbing
};

}  // namespace platform
