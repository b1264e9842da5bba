/*
 * Scrolls by moving the content's local position; no separate offset is stored. Bounds measures
 * content and viewport in the viewport's space, and clamping and the normalized positions build on
 * it. ScrollBy moves, clamps and then reports through onValueChanged, while LateUpdate clamps
 * again to catch changes of size or position made elsewhere. RectTransform takes these moves into
 * anchoredPosition at its next Apply.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/LayoutSchema.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform {

VG_REGISTER_COMPONENT(ScrollRect);

RectTransform* ScrollRect::content() const { return Ref<RectTransform>("content"); }

// Falls back to the object itself when no viewport is named or the named one is not found.
GameObject* ScrollRect::viewport() const {
    GameObject* v = layoutProps.contains("viewport") ? RefObject("viewport") : nullptr;
    return v ? v : owner_;
}

// Content outside the viewport must be clipped, so a mask is added unless one is there already.
void ScrollRect::Awake() {
    GameObject* v = viewport();
    if (v && !v->GetComponent<RectMask2D>()) v->AddComponent<RectMask2D>();
}

// On false, box and view are not usable, so callers must test the result first.
bool ScrollRect::Bounds(Rect& box, Rect& view) const {
    RectTransform* c = content();
    GameObject* v = viewport();
    if (!c || !v) return false;
    view = RectTransform::LocalRectOf(v);
    Rect cr = c->rect();
    // The content's rect in viewport space (content is normally a direct child of the viewport).
    Vector3 lo =
        v->transform()->InverseTransformPoint(c->transform()->TransformPoint({cr.xMin(), cr.yMin()}));
    Vector3 hi =
        v->transform()->InverseTransformPoint(c->transform()->TransformPoint({cr.xMax(), cr.yMax()}));
    // min and abs keep the box upright when a negative scale swaps the corners.
    box = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
    return true;
}

// How far the content must move so that it covers the viewport (or sits at its top/left end
// when it is smaller).
static float Offset(float cMin, float cMax, float vMin, float vMax, bool alignMax) {
    // Content from -600 to 300 in a view from 0 to 400 leaves a gap at the upper end and gets
    // +100. Content from 0 to 100 fits, so with alignMax it gets +300 to sit at the top.
    float cSize = cMax - cMin, vSize = vMax - vMin;
    if (cSize <= vSize) return alignMax ? vMax - cMax : vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    if (cMin > vMin) return vMin - cMin;
    return 0;
}

void ScrollRect::Clamp() {
    Rect box, view;
    if (!Bounds(box, view)) return;
    RectTransform* c = content();
    float dx = horizontal ? Offset(box.xMin(), box.xMax(), view.xMin(), view.xMax(), false) : 0;
    float dy = vertical ? Offset(box.yMin(), box.yMax(), view.yMin(), view.yMax(), true) : 0;
    if (dx == 0 && dy == 0) return;
    Vector3& lp = c->transform()->localPosition;
    lp.x += dx;
    lp.y += dy;
}

void ScrollRect::ScrollBy(Vector2 delta) {
    RectTransform* c = content();
    GameObject* v = viewport();
    if (!c || !v) return;
    // Canvas-space delta into the viewport's space.
    Vector3 a = v->transform()->InverseTransformPoint({0, 0, 0});
    // Subtracting two mapped points cancels the viewport's position and leaves the delta with its
    // scale and rotation applied.
    Vector3 b = v->transform()->InverseTransformPoint({delta.x, delta.y, 0});
    Vector3& lp = c->transform()->localPosition;
    if (horizontal) lp.x += b.x - a.x;
    if (vertical) lp.y += b.y - a.y;
    // Clamping comes before the event, so handlers receive the position the content really has.
    Clamp();
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::LateUpdate() {
    // While dragging is set this correction is left out; ScrollBy still clamps.
    if (!dragging) Clamp();
}

// 1 is the top and 0 the bottom. In a view from 0 to 400, content 1000 high with its lower edge at
// -600 gives 600 / 600 = 1. Content that fits counts as at the top, which also avoids dividing by
// zero.
float ScrollRect::verticalNormalizedPosition() const {
    Rect box, view;
    if (!Bounds(box, view) || box.height <= view.height) return 1;
    return std::clamp((view.yMin() - box.yMin()) / (box.height - view.height), 0.0f, 1.0f);
}

// The reverse of the getter: with the same sizes, 0.5 wants the lower edge at -300 and the content
// moves by the difference. onValueChanged does not fire, and content that fits stays put.
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    Rect box, view;
    if (!Bounds(box, view) || box.height <= view.height) return;
    float want = view.yMin() - std::clamp(v, 0.0f, 1.0f) * (box.height - view.height);
    content()->transform()->localPosition.y += want - box.yMin();
}

// 0 is the left end here, so content that fits reports 0, matching how Clamp aligns it.
float ScrollRect::horizontalNormalizedPosition() const {
    Rect box, view;
    if (!Bounds(box, view) || box.width <= view.width) return 0;
    return std::clamp((view.xMin() - box.xMin()) / (box.width - view.width), 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    Rect box, view;
    if (!Bounds(box, view) || box.width <= view.width) return;
    float want = view.xMin() - std::clamp(v, 0.0f, 1.0f) * (box.width - view.width);
    content()->transform()->localPosition.x += want - box.xMin();
}

void ScrollRect::ReadLayout(const nlohmann::json& p) {
    horizontal = p.value("horizontal", horizontal);
    vertical = p.value("vertical", vertical);
    scrollSensitivity = p.value("scrollSensitivity", scrollSensitivity);
}

nlohmann::json ScrollRect::WriteLayout() const {
    // Keeps the "content" and "viewport" references, which live in layoutProps and have no field
    // of their own.
    nlohmann::json j = layoutProps;
    j["horizontal"] = horizontal;
    j["vertical"] = vertical;
    j["scrollSensitivity"] = scrollSensitivity;
    return j;
}

void ScrollRect::DescribeLayout(LayoutSchema& s) const {
    s.Bool("horizontal").Bool("vertical").Number("scrollSensitivity").Ref<RectTransform>("content").Ref("viewport");
}

}  // namespace platform
