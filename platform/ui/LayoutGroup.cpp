/*
 * Holds what the layout groups share: choosing the children that take part, turning a top-left
 * offset into a RectTransform's fields, alignment fractions, and the common layout properties. A
 * derived group calls Children, works out offsets and sizes with AlignX and AlignY, and hands each
 * result to Place.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (auto& k : owner_->children())
        if (k->activeSelf() && !k->IsBeingDestroyed())
            if (auto* rt = k->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

// With both anchors on the parent's upper-left corner, sizeDelta is the full size. y counts
// downward here, hence the minus sign, and the pivot shifts the position into the child: x 10, y
// 20, size 100x40 and a centered pivot give (60, -40).
void LayoutGroup::Place(RectTransform* c, const Rect& r, float x, float y, float w, float h) {
    c->anchorMin = {0, 1};
    c->anchorMax = {0, 1};
    c->sizeDelta = {w, h};
    (void)r;
    c->anchoredPosition = {x + c->pivot.x * w, -(y + (1 - c->pivot.y) * h)};
}

// This and AlignY need the anchors numbered row by row from 0: value 5 is column 2 and row 1, so 1
// across and 0.5 down.
float LayoutGroup::AlignX() const {
    int col = static_cast<int>(childAlignment) % 3;
    return col * 0.5f;
}

float LayoutGroup::AlignY() const {
    int row = static_cast<int>(childAlignment) / 3;
    return row * 0.5f;
}

void LayoutGroup::ReadGroup(const nlohmann::json& p) {
    // The order is left, right, top, bottom. A list of another length leaves the padding as it
    // was.
    if (auto it = p.find("padding"); it != p.end() && it->is_array() && it->size() == 4) {
        padding = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                   (*it)[3].get<float>()};
    }
    spacing = p.value("spacing", spacing);
    if (auto it = p.find("childAlignment"); it != p.end() && it->is_string())
        TryParse(it->get<std::string>(), childAlignment);
    childControlWidth = p.value("childControlWidth", childControlWidth);
    childControlHeight = p.value("childControlHeight", childControlHeight);
}

void LayoutGroup::WriteGroup(nlohmann::json& j) const {
    j["padding"] = {padding.left, padding.right, padding.top, padding.bottom};
    j["spacing"] = spacing;
    j["childAlignment"] = ToString(childAlignment);
    j["childControlWidth"] = childControlWidth;
    j["childControlHeight"] = childControlHeight;
}

void LayoutGroup::DescribeGroup(LayoutSchema& s) {
    s.Numbers("padding", 4).Number("spacing").Enum("childAlignment", {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"})
        .Bool("childControlWidth").Bool("childControlHeight");
}

}  // namespace platform
