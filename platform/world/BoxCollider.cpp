/*
 * Keeps the enabled 3D boxes in a live list and computes their world bounds. A box joins on enable
 * and leaves on disable or destroy, so All() holds no disabled ones.
 */
#include "platform/world/BoxCollider.h"

#include "platform/engine/LayoutSchema.h"

#include <cmath>

#include "platform/engine/Component.h"
#include "platform/engine/LiveList.h"
#include "platform/engine/Registry.h"

namespace platform {

VG_REGISTER_COMPONENT(BoxCollider);

const std::vector<BoxCollider*>& BoxCollider::All() { return LiveList<BoxCollider>::All(); }

void BoxCollider::OnEnable() { LiveList<BoxCollider>::Add(this); }
void BoxCollider::OnDisable() { LiveList<BoxCollider>::Remove(this); }
void BoxCollider::OnDestroy() { LiveList<BoxCollider>::Remove(this); }

void BoxCollider::WorldBounds(Vector3& lo, Vector3& hi) const {
    const Transform* t = owner_->transform();
    Vector3 c = t->TransformPoint(center);
    Vector3 s = t->lossyScale();
    // Half extents, taken absolute so that a mirrored object still gets lo <= hi: size 2 at scale
    // -3 gives 3.
    Vector3 h{std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f, std::abs(size.z * s.z) * 0.5f};
    lo = c - h;
    hi = c + h;
}

// Returns def unless the value is an array of at least two entries. A missing third entry keeps
// def's z: [1, 2] with default (0, 0, 5) gives (1, 2, 5).
static Vector3 Read3(const nlohmann::json& p, const char* key, Vector3 def) {
    auto it = p.find(key);
    if (it == p.end() || !it->is_array() || it->size() < 2) return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() > 2 ? (*it)[2].get<float>() : def.z};
}

void BoxCollider::ReadLayout(const nlohmann::json& p) {
    center = Read3(p, "center", center);
    size = Read3(p, "size", size);
}

nlohmann::json BoxCollider::WriteLayout() const {
    return {{"center", {center.x, center.y, center.z}}, {"size", {size.x, size.y, size.z}}};
}

void BoxCollider::DescribeLayout(LayoutSchema& s) const {
    s.Vec3("center").Vec3("size");
}

}  // namespace platform
