/*
 * Computes world position, rotation and scale on demand by walking up the parents. Nothing is
 * cached, so a change to a local field shows in the next call on the object or its descendants.
 * Sibling order and child lookups are passed on to the owning GameObject.
 */
#include "platform/engine/Transform.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace platform {

static constexpr float kDeg = 3.14159265358979323846f / 180.0f;

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    // A scene root counts as no parent, so for objects directly under it local values are world
    // values.
    return (p && !p->isSceneRoot_) ? p->transform() : nullptr;
}

// Scales, rotates, then translates: with position (10, 0), rotation 90 and scale 2, local (1, 0)
// becomes (2, 0), (0, 2), then (10, 2).
Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 s = lossyScale();
    float r = rotationZ() * kDeg;
    float x = local.x * s.x, y = local.y * s.y;
    float c = std::cos(r), sn = std::sin(r);
    Vector3 p = position();
    return {p.x + x * c - y * sn, p.y + x * sn + y * c, p.z + local.z * s.z};
}

// Undoes the steps of TransformPoint in reverse, so (10, 2) in its example comes back to (1, 0).
// An axis with zero scale can't be inverted and yields 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 p = position();
    Vector3 s = lossyScale();
    float r = -rotationZ() * kDeg;
    float x = world.x - p.x, y = world.y - p.y;
    float c = std::cos(r), sn = std::sin(r);
    float lx = x * c - y * sn, ly = x * sn + y * c;
    return {s.x != 0 ? lx / s.x : 0, s.y != 0 ? ly / s.y : 0, s.z != 0 ? (world.z - p.z) / s.z : 0};
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
    Transform* p = parent();
    return p ? p->rotationZ() + localRotationZ : localRotationZ;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    if (!p) return localScale;
    Vector3 ps = p->lossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

int Transform::GetSiblingIndex() const { return owner_->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_->SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { owner_->SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { owner_->SetSiblingIndex(0); }
int Transform::childCount() const { return owner_->childCount(); }
Transform* Transform::GetChild(int i) const {
    GameObject* c = owner_->GetChild(i);
    return c ? c->transform() : nullptr;
}
Transform* Transform::Find(const char* path) const {
    GameObject* c = owner_->Find(path);
    return c ? c->transform() : nullptr;
}

}  // namespace platform
