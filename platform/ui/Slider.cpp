/*
 * Keeps a value between 0 and 1 and shows it through the anchors of two optional rects. Pointer
 * presses and drags are converted to a fraction of the track and go through Set, which clamps,
 * redraws and notifies. Loading a layout only stores the value; Awake draws it.
 */
#include "platform/ui/Slider.h"

#include <cstdio>

#include "platform/engine/LayoutSchema.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/RectTransform.h"

namespace platform {

VG_REGISTER_COMPONENT(Slider);

// Halves round away from zero: 0.125 gives 12.5, then 13.
int Slider::ToPercent(float v) { return static_cast<int>(std::lround(v * 100.0f)); }

void Slider::Set(float v, bool sendCallback) {
    // NaN would pass through the clamp and differ from every stored value, so it is replaced
    // first.
    if (std::isnan(v)) v = 0;
    v = std::clamp(v, 0.0f, 1.0f);
    // Compared after clamping: at 1, setting 1.5 changes nothing and calls no listener.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    if (!owner_) return;
    if (auto* fill = Ref<RectTransform>("fillRect")) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = value_;
    }
    if (auto* handle = Ref<RectTransform>("handleRect")) {
        // Equal anchors pin the handle to one point: at 0.25 the fill spans 0 to 0.25 and the
        // handle sits at 0.25.
        handle->anchorMin.x = value_;
        handle->anchorMax.x = value_;
    }
}

void Slider::SetFromPointer(Vector2 p) {
    // The track is the fill's parent when there is one, else the slider itself.
    GameObject* track = owner_;
    if (auto* fill = Ref<RectTransform>("fillRect"); fill && fill->gameObject()->parent())
        track = fill->gameObject()->parent();
    Rect r = RectTransform::LocalRectOf(track);
    Vector3 local = track->transform()->InverseTransformPoint({p.x, p.y, 0});
    // A track without width would divide by zero. Otherwise, with r.x = -100 and width 200, a
    // local x of 50 gives 150 / 200 = 0.75; positions beyond the ends are clamped in Set.
    if (r.width <= 0) return;
    SetValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(Vector2 p) {
    Selectable::OnPointerDown(p);
    if (IsInteractable()) SetFromPointer(p);
}

void Slider::OnPointerDrag(Vector2 p) {
    if (IsInteractable()) SetFromPointer(p);
}

void Slider::ReadLayout(const nlohmann::json& p) {
    ReadSelectable(p);
    value_ = std::clamp(p.value("value", value_), 0.0f, 1.0f);
}

nlohmann::json Slider::WriteLayout() const {
    nlohmann::json j;
    WriteSelectable(j);
    j["value"] = value_;
    return j;
}

void Slider::DescribeLayout(LayoutSchema& s) const {
    DescribeSelectable(s);
    s.Number("value").Ref<RectTransform>("fillRect").Ref<RectTransform>("handleRect");
}

std::string Slider::DebugState() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, " value=%g", static_cast<double>(value_));
    return Selectable::DebugState() + buf;
}

}  // namespace platform
