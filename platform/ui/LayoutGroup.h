// Base of the layout groups: places the active children that have a RectTransform, in sibling
// order, inside the group's rect less its padding. The children's anchors and positions are
// driven (top-left anchored); their sizes are kept unless the group controls them.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/TextBlock.h"

namespace platform {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;  // children take the inner width (vertical) or share it
    bool childControlHeight = false;

    // Places the children in the group's local rect r.
    virtual void Arrange(const Rect& r) = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> Children() const;
    // Puts a child's rect with its upper-left corner at (x, -y) from the group's upper-left corner.
    static void Place(RectTransform* child, const Rect& r, float x, float y, float w, float h);
    // 0, 0.5 or 1: where the children's block sits when it is smaller than the room.
    float AlignX() const;
    float AlignY() const;
    void ReadGroup(const nlohmann::json& p);
    static void DescribeGroup(LayoutSchema& s);
    void WriteGroup(nlohmann::json& j) const;
};

}  // namespace platform
