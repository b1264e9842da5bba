/*
 * Measures and places children in a single line, using the same code for rows and columns: sizes
 * and offsets sit in two-element arrays, and vertical_ picks the index that runs along the line.
 * Arrange takes the block's length from PreferredSize, so both must count the same children and
 * gaps.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include "platform/engine/LayoutSchema.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace platform {

// Index 0 is x (width), 1 is y (height); along is the axis the children follow.
Vector2 LinearLayoutGroup::PreferredSize() const {
    // Sizes add up along the line, while the largest counts across it. Two 100x40 children in a
    // vertical group with spacing 10 need 100x90 plus padding.
    const int along = vertical_ ? 1 : 0, across = 1 - along;
    auto kids = Children();
    float size[2] = {0, 0};
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        const float cs[2] = {cr.width, cr.height};
        size[across] = std::max(size[across], cs[across]);
        size[along] += cs[along];
    }
    if (!kids.empty()) size[along] += spacing * static_cast<float>(kids.size() - 1);
    return {size[0] + padding.left + padding.right, size[1] + padding.top + padding.bottom};
}

void LinearLayoutGroup::Arrange(const Rect& r) {
    const int along = vertical_ ? 1 : 0, across = 1 - along;
    auto kids = Children();
    const float inner[2] = {r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
    const float start[2] = {padding.left, padding.top};
    const float align[2] = {AlignX(), AlignY()};
    const bool control[2] = {childControlWidth, childControlHeight};
    const Vector2 pref = PreferredSize();
    const float total =
        vertical_ ? pref.y - padding.top - padding.bottom : pref.x - padding.left - padding.right;
    float pos[2] = {0, 0};
    pos[along] = start[along] + std::max(0.0f, inner[along] - total) * align[along];
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        float size[2] = {cr.width, cr.height};
        if (control[across]) size[across] = inner[across];
        pos[across] = start[across] + std::max(0.0f, inner[across] - size[across]) * align[across];
        Place(c, r, pos[0], pos[1], size[0], size[1]);
        pos[along] += size[along] + spacing;
    }
}

void LinearLayoutGroup::DescribeLayout(LayoutSchema& s) const {
    DescribeGroup(s);
}

}  // namespace platform
