// An orthographic camera looking along +z. Its orthographicSize is half the height of the view in
// world units; the view has the logical screen's aspect. The main camera is the first active one
// tagged "MainCamera" (else the first active camera).
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/world/Physics.h"

namespace platform {

class Camera : public Component {
    VG_COMPONENT(Camera)
public:
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    static Camera* main();

    float aspect() const;
    float pixelsPerUnit() const;  // logical screen points per world unit
    // World -> logical screen point (y upward); z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // Logical screen point -> world point at distance s.z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The ray through a screen point, from the camera's plane along +z.
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;
};

}  // namespace platform
