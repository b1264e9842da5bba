// A 3D box that rays can hit (taps on the dungeon's layers). Its center and size are in the
// object's local space; the box stays axis-aligned in world space (rotation is ignored).
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class BoxCollider : public Component {
    VG_COMPONENT(BoxCollider)
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    // World-space box: its lowest and highest corners.
    void WorldBounds(Vector3& lo, Vector3& hi) const;
    static const std::vector<BoxCollider*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;
};

}  // namespace platform
