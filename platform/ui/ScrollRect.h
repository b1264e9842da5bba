// A scroll view: its content (a child of the viewport) moves with drags and the wheel, clamped so
// that it never leaves a gap in the viewport; the viewport clips what lies outside it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

class ScrollRect : public Component {
    VG_COMPONENT(ScrollRect)
public:
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;     // canvas units per wheel step
    UiEvent<Vector2> onValueChanged;  // the normalized position after a move

    RectTransform* content() const;
    GameObject* viewport() const;  // the layout's "viewport", else this object

    // 0 at the bottom (or left) end, 1 at the top (or right) end.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);

    // Moves the content by a canvas-space delta along the allowed axes, then clamps.
    void ScrollBy(Vector2 delta);
    bool dragging = false;

    void Awake() override;
    void LateUpdate() override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;

private:
    // Content bounds in viewport space, and the viewport's rect.
    bool Bounds(Rect& contentBox, Rect& view) const;
    void Clamp();
};

}  // namespace platform
