/*
 * Places a stretched, rotated copy of a line object between two nodes. Midpoint, length and angle
 * all come from the nodes' local positions, which is why the layout pass has to run before they
 * are read.
 */
#include "Common/ToolsLine.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Layouts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

using platform::Transform;

float ToolsLine::LineAngle(float dx, float dy) {
    // Minus the signed angle from (dx, dy) to the downward direction (0, -1); 0 counts as positive.
    const float tx = 0, ty = -1;
    // Two nodes at the same spot give length 0, which skips the division below and leaves the
    // angle at 0.
    float len = std::sqrt((dx * dx + dy * dy) * (tx * tx + ty * ty));
    float angle = 0;
    // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN, hence the
    // clamp.
    if (len >= 1e-15f) angle = std::acos(std::clamp((dx * tx + dy * ty) / len, -1.0f, 1.0f)) * 57.29578f;
    float cross = dx * ty - dy * tx;
    float sign = cross >= 0 ? 1.0f : -1.0f;
    // For (1, 0) the cosine is 0 and cross is -1, so the result is +90, which turns down into
    // right.
    return -(angle * sign);
}

Transform* ToolsLine::CreateLine(Transform* obj1, Transform* obj2, platform::GameObject* lineObj,
                                 Transform* parentObj) {
    if (!obj1 || !obj2 || !lineObj || !parentObj) return nullptr;
    // Rects placed by anchors have their local positions only after a layout pass.
    if (platform::GameObject* p = obj1->gameObject()->parent()) platform::UiTree::LayoutUnder(p);
    platform::GameObject* line = platform::Instantiate(lineObj, parentObj->gameObject());
    if (!line) return nullptr;
    line->name = obj1->gameObject()->name + "_" + obj2->gameObject()->name;
    line->SetActive(true);
    platform::Vector3 a = obj1->localPosition, b = obj2->localPosition;
    Transform* t = line->transform();
    t->localPosition = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0};
    float dx = b.x - a.x, dy = b.y - a.y;
    t->localRotationZ = LineAngle(dx, dy);
    t->localScale = {1, 1, 1};
    float dist = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
    if (auto* rt = line->GetComponent<platform::RectTransform>()) rt->SetSize({25, dist});
    t->SetAsFirstSibling();
    return t;
}
