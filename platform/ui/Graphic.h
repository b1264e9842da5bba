// Base of what a canvas draws (Image, Text): a colour, whether it takes pointer hits, and the
// tint a control puts on it for its pressed or disabled look.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UiTree.h"

namespace platform {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    Color tint = Color::white();  // set by a Selectable; multiplies color when drawn

    // Adds this graphic's draw commands for its node of the walk.
    virtual void AddDraw(DrawList& out, const UiNode& node) const = 0;

protected:
    void ReadGraphic(const nlohmann::json& p);
    static void DescribeGraphic(LayoutSchema& s);
    void WriteGraphic(nlohmann::json& j) const;
    DrawCmd BaseCmd(const UiNode& node) const;
};

}  // namespace platform
