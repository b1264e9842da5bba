#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/Registry.h"
#include "platform/ui/RectTransform.h"

namespace platform {

VG_REGISTER_COMPONENT(HorizontalLayoutGroup);

Vector2 HorizontalLayoutGroup::PreferredSize() const {
    auto kids = Children();
    float w = 0, h = 0;
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        h = std::max(h, cr.height);
        w += cr.width;
    }
    if (!kids.empty()) w += spacing * static_cast<float>(kids.size() - 1);
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void HorizontalLayoutGroup::Arrange(const Rect& r) {
    auto kids = Children();
    float innerW = r.width - padding.left - padding.right;
    float innerH = r.height - padding.top - padding.bottom;
    float total = PreferredSize().x - padding.left - padding.right;
    float x = padding.left + std::max(0.0f, innerW - total) * AlignX();
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        float h = childControlHeight ? innerH : cr.height;
        float y = padding.top + std::max(0.0f, innerH - h) * AlignY();
        Place(c, r, x, y, cr.width, h);
        x += cr.width + spacing;
    }
}

}  // namespace platform
