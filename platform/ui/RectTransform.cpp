/*
 * Turns anchors, pivot, position and size into a rect and a local position, and takes outside
 * moves back in. Apply is the writing step of the layout: it folds any change of the local
 * position since the last write into anchoredPosition, then writes the new position and remembers
 * it in lastWritten_. The rect queries climb the parents by recursion until they reach a root
 * canvas and write nothing, so they reflect the current fields even before the next pass.
 */
#include "platform/ui/RectTransform.h"

#include <cstdio>

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Canvas.h"

namespace platform {

VG_REGISTER_COMPONENT(RectTransform);

Vector2 ReadVector2(const nlohmann::json& p, const char* key, Vector2 def) {
    auto it = p.find(key);
    if (it == p.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

static nlohmann::json Vec(Vector2 v) { return nlohmann::json::array({v.x, v.y}); }

// A property that is absent or not a pair of numbers keeps its present value. "size" is read after
// "sizeDelta" and so wins when both are given.
void RectTransform::ReadLayout(const nlohmann::json& p) {
    anchorMin = ReadVector2(p, "anchorMin", anchorMin);
    anchorMax = ReadVector2(p, "anchorMax", anchorMax);
    pivot = ReadVector2(p, "pivot", pivot);
    anchoredPosition = ReadVector2(p, "anchoredPosition", anchoredPosition);
    sizeDelta = ReadVector2(p, "sizeDelta", sizeDelta);
    // "size" is a shorthand for sizeDelta with point anchors.
    sizeDelta = ReadVector2(p, "size", sizeDelta);
    // From here on a change of the local position counts as a move of the rect.
    if (owner_) {
        const Vector3& lp = owner_->transform()->localPosition;
        lastWritten_ = {lp.x, lp.y};
        written_ = true;
    }
}

nlohmann::json RectTransform::WriteLayout() const {
    nlohmann::json j;
    j["anchorMin"] = Vec(anchorMin);
    j["anchorMax"] = Vec(anchorMax);
    j["pivot"] = Vec(pivot);
    j["anchoredPosition"] = Vec(Reconciled());
    j["sizeDelta"] = Vec(sizeDelta);
    return j;
}

// Adds what the local position moved since the last write. If (100, 50) was written and a tween
// made it (130, 50), an anchoredPosition of (10, 0) becomes (40, 0). Before the first write there
// is nothing to compare with.
Vector2 RectTransform::Reconciled() const {
    if (!written_ || !owner_) return anchoredPosition;
    const Vector3& lp = owner_->transform()->localPosition;
    return {anchoredPosition.x + (lp.x - lastWritten_.x), anchoredPosition.y + (lp.y - lastWritten_.y)};
}

// The size is the anchors' span plus sizeDelta: anchors 0 and 1 in a parent 720 wide with
// sizeDelta.x -40 give 680, and a pivot of 0.5 puts the left edge at -340.
Rect RectTransform::RectIn(const Rect& pr) const {
    float w = (anchorMax.x - anchorMin.x) * pr.width + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * pr.height + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Rect RectTransform::Apply(const Rect& pr) {
    // Must come before the local position is overwritten below, or a move made by other code would
    // be lost.
    anchoredPosition = Reconciled();
    float ax0 = pr.x + anchorMin.x * pr.width, ax1 = pr.x + anchorMax.x * pr.width;
    float ay0 = pr.y + anchorMin.y * pr.height, ay1 = pr.y + anchorMax.y * pr.height;
    Rect r = RectIn(pr);
    // The reference point lies between the anchors as the pivot lies in the rect.
    float x = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    // For a parent from -640 to 640 with anchors 0 and 1 and pivot 0.5, the reference point is 0,
    // so anchoredPosition.y alone sets the height.
    float y = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    Vector3& lp = owner_->transform()->localPosition;
    lp.x = x;
    lp.y = y;
    lastWritten_ = {x, y};
    written_ = true;
    return r;
}

Rect RectTransform::LocalRectOf(const GameObject* obj) {
    if (!obj || obj->isSceneRoot_) return {};
    if (Canvas* c = obj->GetComponent<Canvas>(); c && c->isRootCanvas()) return Canvas::ScreenRect();
    const GameObject* parent = obj->parent();
    if (!parent || parent->isSceneRoot_) return {};
    Rect pr = LocalRectOf(parent);
    if (auto* rt = obj->GetComponent<RectTransform>()) return rt->RectIn(pr);
    // The object covers its parent's rect, so that rect is shifted by the object's own position to
    // express it in local space: a parent edge at -360 seen from x 100 is at -460.
    const Vector3& lp = obj->transform()->localPosition;
    return {pr.x - lp.x, pr.y - lp.y, pr.width, pr.height};
}

Rect RectTransform::rect() const { return LocalRectOf(owner_); }

// Reverses RectIn: a width of 300 with anchors spanning 200 needs sizeDelta.x 100. Without a
// parent the span is 0 and sizeDelta is the size itself.
void RectTransform::SetSize(Vector2 size) {
    Rect pr = owner_ && owner_->parent() ? LocalRectOf(owner_->parent()) : Rect{};
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * pr.width,
                 size.y - (anchorMax.y - anchorMin.y) * pr.height};
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    Rect r = rect();
    const Transform* t = owner_->transform();
    Vector3 c[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) {
        Vector3 w = t->TransformPoint(c[i]);
        out[i] = {w.x, w.y};
    }
}

void RectTransform::DescribeLayout(LayoutSchema& s) const {
    s.Vec2("anchorMin").Vec2("anchorMax").Vec2("pivot").Vec2("anchoredPosition").Vec2("sizeDelta").Vec2("size");
}

std::string RectTransform::DebugState() const {
    Rect r = rect();
    char buf[48];
    std::snprintf(buf, sizeof buf, "size=%gx%g", static_cast<double>(r.width), static_cast<double>(r.height));
    return buf;
}

}  // namespace platform
