#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/Registry.h"
#include "platform/ui/RectTransform.h"

namespace platform {

VG_REGISTER_COMPONENT(VerticalLayoutGroup);

Vector2 VerticalLayoutGroup::PreferredSize() const {
    auto kids = Children();
    float w = 0, h = 0;
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        w = std::max(w, cr.width);
        h += cr.height;
    }
    if (!kids.empty()) h += spacing * static_cast<float>(kids.size() - 1);
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void VerticalLayoutGroup::Arrange(const Rect& r) {
    auto kids = Children();
    float innerW = r.width - padding.left - padding.right;
    float innerH = r.height - padding.top - padding.bottom;
    float total = PreferredSize().y - padding.top - padding.bottom;
    float y = padding.top + std::max(0.0f, innerH - total) * AlignY();
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        float w = childControlWidth ? innerW : cr.width;
        float x = padding.left + std::max(0.0f, innerW - w) * AlignX();
        Place(c, r, x, y, w, cr.height);
        y += cr.height + spacing;
    }
}

}  // namespace platform
