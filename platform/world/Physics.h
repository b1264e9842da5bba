// 3D ray picking against BoxCollider boxes (axis-aligned in world space): hits nearest first.
// A ray that starts inside a box does not hit it.
#pragma once

#include <limits>
#include <vector>

#include "platform/engine/Transform.h"

namespace platform {

class BoxCollider;

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity);
};

}  // namespace platform
