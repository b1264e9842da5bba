/*
 * Picks boxes along a ray by testing every live collider and sorting the hits. RaycastAll()
 * normalises the direction, gets an entry distance for each box and orders the results; Raycast()
 * takes the first of that list, so it costs as much as the full query.
 */
#include "platform/world/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Component.h"
#include "platform/ui/UiTree.h"
#include "platform/world/BoxCollider.h"

namespace platform {

// An object counts as dying when it or an ancestor below the scene root is being destroyed.
static bool Doomed(const GameObject* o) {
    for (; o && !o->isSceneRoot_; o = o->parent())
        if (o->IsBeingDestroyed()) return true;
    return false;
}

// Slab test; the entry distance, or a negative value when the ray misses or starts inside.
static float Enter(const Ray& r, const Vector3& lo, const Vector3& hi) {
    float o[3] = {r.origin.x, r.origin.y, r.origin.z};
    float d[3] = {r.direction.x, r.direction.y, r.direction.z};
    float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
    float tmin = -Physics::Infinity, tmax = Physics::Infinity;
    for (int i = 0; i < 3; ++i) {
        // The ray runs parallel to this pair of faces, so it either lies between them throughout
        // or misses. Dividing by zero could also yield NaN here.
        if (d[i] == 0) {
            if (o[i] < l[i] || o[i] > h[i]) return -1;
            continue;
        }
        float t1 = (l[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        // With a negative direction the ray meets the high face first, so the two distances are
        // swapped to keep entry before exit.
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
    }
    // The ray is inside the box only between the latest entry and the earliest exit. A negative
    // entry means the box is behind the origin or around it; an entry of exactly 0, on a face, is
    // a hit.
    if (tmin > tmax || tmin < 0) return -1;
    return tmin;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    Ray r = ray;
    float len = std::sqrt(r.direction.x * r.direction.x + r.direction.y * r.direction.y +
                          r.direction.z * r.direction.z);
    std::vector<RaycastHit> hits;
    if (len == 0) return hits;
    // Unit length makes t a world distance: for direction (0, 0, 2) and a face 5 units ahead, the
    // hit reports 5, not 2.5.
    r.direction = r.direction * (1.0f / len);
    for (BoxCollider* c : BoxCollider::All()) {
        if (!c->isActiveAndEnabled() || Doomed(c->gameObject())) continue;
        Vector3 lo, hi;
        c->WorldBounds(lo, hi);
        float t = Enter(r, lo, hi);
        if (t < 0 || t > maxDistance) continue;
        hits.push_back({c, r.origin + r.direction * t, t});
    }
    // Equal distances fall back to tree order, so overlapping boxes give the same first hit each
    // time.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return UiTree::TreeOrderLess(a.collider->gameObject(), b.collider->gameObject());
    });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    auto all = RaycastAll(ray, maxDistance);
    // On a miss, hit keeps whatever the caller had in it.
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

}  // namespace platform
