// A 2D box (x and y only; z is ignored) centred on the object plus offset, scaled with it and
// kept axis-aligned. Triggers report OnTriggerEnter2D when a moving body's collider enters them.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace platform {

class Rigidbody2D;

class BoxCollider2D : public Component {
    VG_COMPONENT(BoxCollider2D)
public:
    Vector2 size{1, 1};
    Vector2 offset;
    bool isTrigger = false;

    // World-space box.
    Rect WorldBox() const;
    // The body this collider moves with: a Rigidbody2D on its object or an ancestor.
    Rigidbody2D* attachedRigidbody() const;
    static const std::vector<BoxCollider2D*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;

    // engine-internal: where the trigger step last tested this collider of a body (box centre x)
    // and under which parent its body stood then; the next test sweeps from there.
    float sweepX_ = 0;
    bool sweepValid_ = false;
    Handle<GameObject> sweepParent_;
};

}  // namespace platform
