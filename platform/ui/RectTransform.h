// The rectangle of a UI object: anchors in its parent's rect, a pivot, a position and a size.
// The layout pass writes the object's local position from these; a local position set directly
// (tweens, game code) is taken back into anchoredPosition at the next pass, so both ways work.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace platform {

class RectTransform : public Component {
    VG_COMPONENT(RectTransform)
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;     // pivot relative to the anchors' reference point
    Vector2 sizeDelta{100, 100};  // size minus the anchors' span

    // The rect in this object's local space (pivot at 0, 0), from the parent's current rect.
    Rect rect() const;
    // The rect that Apply computes for a given parent rect (in the parent's local space).
    Rect RectIn(const Rect& parentRect) const;
    // Sets the size along both axes whatever the anchors (sizeDelta is adjusted).
    void SetSize(Vector2 size);
    // The four corners in world (canvas) space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector2 out[4]) const;

    // Layout pass: places the object in parentRect (the parent's local rect); returns its rect.
    Rect Apply(const Rect& parentRect);
    // The local rect of any object under a canvas (an object without RectTransform covers its
    // parent's rect); a zero rect outside canvases.
    static Rect LocalRectOf(const GameObject* obj);

    void ReadLayout(const nlohmann::json& p) override;
    std::string DebugState() const override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;

private:
    Vector2 Reconciled() const;
    Vector2 lastWritten_;
    bool written_ = false;
};

// Reads [x, y] from layout properties; def when absent.
Vector2 ReadVector2(const nlohmann::json& p, const char* key, Vector2 def);

}  // namespace platform
