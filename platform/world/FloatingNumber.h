// A floating number (damage, coins, heals): a copy of a number template that rises and fades over
// its lifetime, then removes itself. Its text shows in the TextMesh on it or below it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Layouts.h"

namespace platform {

class FloatingNumber : public Component {
    VG_COMPONENT(FloatingNumber)
public:
    float lifetime = 1.0f;
    float rise = 1.0f;  // world units over the lifetime

    // Whether a template carries a FloatingNumber on its root.
    static bool InTemplate(const Template& tpl);
    // A copy of the template at a world position showing text; nullptr when the template has none.
    static GameObject* Spawn(const Template& tpl, const Vector3& worldPos, const std::string& text);

    void Start() override;
    void Update() override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override { return {{"lifetime", lifetime}, {"rise", rise}}; }

private:
    float age_ = 0;
    Vector3 start_;
    float alpha0_ = 1;
};

}  // namespace platform
