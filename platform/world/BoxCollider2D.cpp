/*
 * Keeps the enabled 2D boxes in a live list, computes their world rects and finds the body each
 * one moves with. Leaving the list goes together with Physics2D::Forget, on disable as on destroy.
 */
#include "platform/world/BoxCollider2D.h"

#include "platform/engine/LayoutSchema.h"

#include <cmath>

#include "platform/engine/Component.h"
#include "platform/engine/LiveList.h"
#include "platform/engine/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Physics2D.h"
#include "platform/world/Rigidbody2D.h"

namespace platform {

VG_REGISTER_COMPONENT(BoxCollider2D);

const std::vector<BoxCollider2D*>& BoxCollider2D::All() { return LiveList<BoxCollider2D>::All(); }

void BoxCollider2D::OnEnable() {
    LiveList<BoxCollider2D>::Add(this);
    // Drops the position of the last trigger test, so that the next one doesn't sweep from where
    // the collider stood before it was disabled.
    sweepValid_ = false;
}
void BoxCollider2D::OnDisable() {
    LiveList<BoxCollider2D>::Remove(this);
    Physics2D::Forget(this);
}
void BoxCollider2D::OnDestroy() {
    LiveList<BoxCollider2D>::Remove(this);
    Physics2D::Forget(this);
}

Rect BoxCollider2D::WorldBox() const {
    const Transform* t = owner_->transform();
    Vector3 c = t->TransformPoint({offset.x, offset.y, 0});
    Vector3 s = t->lossyScale();
    float w = std::abs(size.x * s.x), h = std::abs(size.y * s.y);
    // Turns centre and size into the lowest corner: centre x 10 and width 6 give x = 7.
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

// The nearest enabled body wins. A disabled one is passed over and the search goes on upwards,
// stopping before the scene root.
Rigidbody2D* BoxCollider2D::attachedRigidbody() const {
    for (GameObject* o = owner_; o && !o->isSceneRoot_; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->enabled()) return rb;
    return nullptr;
}

void BoxCollider2D::ReadLayout(const nlohmann::json& p) {
    size = ReadVector2(p, "size", size);
    offset = ReadVector2(p, "offset", offset);
    isTrigger = p.value("isTrigger", isTrigger);
}

nlohmann::json BoxCollider2D::WriteLayout() const {
    return {{"size", {size.x, size.y}}, {"offset", {offset.x, offset.y}}, {"isTrigger", isTrigger}};
}

void BoxCollider2D::DescribeLayout(LayoutSchema& s) const {
    s.Vec2("size").Vec2("offset").Bool("isTrigger");
}

}  // namespace platform
