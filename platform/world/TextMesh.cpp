/*
 * Emits one text draw command for a label and handles its layout data. Placement comes from the
 * box in world units, while the text is laid out in font points, with characterSize converting
 * between them. The inherited text block reads, writes and describes its own fields, and the three
 * kept here are added around it.
 */
#include "platform/world/TextMesh.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/RectTransform.h"

namespace platform {

VG_REGISTER_COMPONENT(TextMesh);

void TextMesh::AddWorldDraw(DrawList& out, const Camera& cam) const {
    // Skips labels that would show nothing; the characterSize test also protects the division
    // below.
    if (text.empty() || color.a <= 0 || characterSize <= 0) return;
    DrawCmd cmd;
    cmd.kind = DrawCmd::Kind::Text;
    BoxCorners(*owner_->transform(), cam, {0, 0}, size, cmd.corners);
    cmd.color = color;
    // The command points at this component instead of copying its text, so the component must stay
    // alive until the list has been drawn.
    cmd.text = this;
    // Converts to font points: the default 4 by 1 box at 0.02 units per point is 200 by 50.
    cmd.boxSize = {size.x / characterSize, size.y / characterSize};
    out.cmds.push_back(cmd);
}

void TextMesh::ReadLayout(const nlohmann::json& p) {
    ReadBlock(p);
    if (auto it = p.find("color"); it != p.end()) color = Color::FromJson(*it, color);
    characterSize = p.value("characterSize", characterSize);
    size = ReadVector2(p, "size", size);
}

nlohmann::json TextMesh::WriteLayout() const {
    nlohmann::json j = nlohmann::json::object();
    WriteBlock(j);
    j["color"] = color.ToJson();
    j["characterSize"] = characterSize;
    j["size"] = {size.x, size.y};
    return j;
}

void TextMesh::DescribeLayout(LayoutSchema& s) const {
    DescribeBlock(s);
    s.Color("color").Number("characterSize").Vec2("size");
}

}  // namespace platform
