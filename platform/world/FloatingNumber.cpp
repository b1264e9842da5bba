/*
 * Spawns number objects from a template and animates them by age. Spawn() checks the template,
 * copies it, then sets place and text; Start() records the base position and alpha, and Update()
 * derives each frame from those two until the object is destroyed.
 */
#include "platform/world/FloatingNumber.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/world/TextMesh.h"

namespace platform {

VG_REGISTER_COMPONENT(FloatingNumber);

bool FloatingNumber::InTemplate(const Template& tpl) {
    // Looks only at the root's own component list, so a FloatingNumber on a child does not count.
    if (!tpl.tree) return false;
    auto it = tpl.tree->find("components");
    if (it == tpl.tree->end() || !it->is_array()) return false;
    for (auto& c : *it)
        if (c.value("type", std::string()) == "FloatingNumber") return true;
    return false;
}

GameObject* FloatingNumber::Spawn(const Template& tpl, const Vector3& worldPos, const std::string& text) {
    if (!InTemplate(tpl)) return nullptr;
    GameObject* o = Instantiate(tpl, nullptr);
    if (!o) return nullptr;
    // Start() takes this position as the base of the rise, so the copy must be in place before it
    // runs.
    o->transform()->SetPosition(worldPos);
    if (auto* m = o->GetComponentInChildren<TextMesh>()) m->text = text;
    return o;
}

void FloatingNumber::Start() {
    start_ = owner_->transform()->position();
    if (auto* m = owner_->GetComponentInChildren<TextMesh>()) alpha0_ = m->color.a;
}

void FloatingNumber::Update() {
    age_ += Time::deltaTime;
    // A lifetime of 0 or less counts as finished, which avoids the division and removes the number
    // on its first update.
    float k = lifetime > 0 ? age_ / lifetime : 1;
    if (k >= 1) {
        Destroy(owner_);
        return;
    }
    // Computed from the start instead of accumulated, so movement given to the object by other
    // code is overwritten.
    owner_->transform()->SetPosition({start_.x, start_.y + rise * k, start_.z});
    // Fades out over the second half.
    if (auto* m = owner_->GetComponentInChildren<TextMesh>())
        m->color.a = k < 0.5f ? alpha0_ : alpha0_ * (1 - k) * 2;
}

void FloatingNumber::ReadLayout(const nlohmann::json& p) {
    lifetime = p.value("lifetime", lifetime);
    rise = p.value("rise", rise);
}

void FloatingNumber::DescribeLayout(LayoutSchema& s) const {
    s.Number("lifetime").Number("rise");
}

}  // namespace platform
