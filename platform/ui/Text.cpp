/*
 * Queues a label as a single draw command and combines the graphic's and the text block's settings
 * in one layout object.
 */
#include "platform/ui/Text.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Registry.h"
#include "platform/ui/RichText.h"

namespace platform {

VG_REGISTER_COMPONENT(Text);

std::string Text::shownText() const { return supportRichText ? RichText::Strip(text) : text; }

void Text::AddDraw(DrawList& out, const UiNode& node) const {
    if (text.empty()) return;
    DrawCmd c = BaseCmd(node);
    // Fully transparent labels are left out of the list.
    if (c.color.a <= 0) return;
    c.kind = DrawCmd::Kind::Text;
    // The command points at this label instead of copying its text, so the label must outlive the
    // command's use.
    c.text = this;
    c.boxSize = {node.rect.width, node.rect.height};
    out.cmds.push_back(c);
}

void Text::ReadLayout(const nlohmann::json& p) {
    ReadGraphic(p);
    ReadBlock(p);
}

nlohmann::json Text::WriteLayout() const {
    nlohmann::json j = nlohmann::json::object();
    WriteGraphic(j);
    WriteBlock(j);
    return j;
}

void Text::DescribeLayout(LayoutSchema& s) const {
    DescribeGraphic(s);
    DescribeBlock(s);
}

}  // namespace platform
