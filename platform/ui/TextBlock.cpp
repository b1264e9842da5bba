/*
 * Converts a text block's style to and from layout JSON, with enums stored by name. Reading
 * changes only what the layout gives, so absent keys keep their current values.
 */
#include "platform/ui/TextBlock.h"

#include "platform/engine/LayoutSchema.h"

namespace platform {

// Must stay in the order of TextAnchor: ToString uses the enum value as the index and TryParse
// casts the index back, so MiddleCenter is 4 both ways.
static const char* const kAnchors[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                       "MiddleLeft", "MiddleCenter", "MiddleRight",
                                       "LowerLeft",  "LowerCenter",  "LowerRight"};

const char* ToString(TextAnchor a) { return kAnchors[static_cast<int>(a)]; }

// Leaves out untouched when no name matches; ReadBlock relies on this to keep the current
// alignment. Names are case-sensitive.
bool TryParse(const std::string& s, TextAnchor& out) {
    for (int i = 0; i < 9; ++i)
        if (s == kAnchors[i]) {
            out = static_cast<TextAnchor>(i);
            return true;
        }
    return false;
}

void TextBlock::ReadBlock(const nlohmann::json& p) {
    // Text of another type, such as null, is skipped, since get would throw on it.
    if (auto it = p.find("text"); it != p.end() && it->is_string()) text = it->get<std::string>();
    fontSize = p.value("fontSize", fontSize);
    // Either key can ask for bold; otherwise the style stays as it is. WriteBlock writes only
    // fontStyle.
    if (p.value("fontStyle", std::string()) == "Bold" || p.value("bold", false)) fontStyle = FontStyle::Bold;
    if (auto it = p.find("alignment"); it != p.end() && it->is_string())
        TryParse(it->get<std::string>(), alignment);
    supportRichText = p.value("richText", supportRichText);
    // The empty default matches neither name, so an absent key changes nothing.
    std::string h = p.value("horizontalOverflow", std::string());
    if (h == "Wrap") horizontalOverflow = HorizontalWrapMode::Wrap;
    if (h == "Overflow") horizontalOverflow = HorizontalWrapMode::Overflow;
    std::string v = p.value("verticalOverflow", std::string());
    if (v == "Truncate") verticalOverflow = VerticalWrapMode::Truncate;
    if (v == "Overflow") verticalOverflow = VerticalWrapMode::Overflow;
    lineSpacing = p.value("lineSpacing", lineSpacing);
}

void TextBlock::WriteBlock(nlohmann::json& j) const {
    j["text"] = text;
    j["fontSize"] = fontSize;
    j["fontStyle"] = fontStyle == FontStyle::Bold ? "Bold" : "Normal";
    j["alignment"] = ToString(alignment);
    j["richText"] = supportRichText;
    j["horizontalOverflow"] = horizontalOverflow == HorizontalWrapMode::Wrap ? "Wrap" : "Overflow";
    j["verticalOverflow"] = verticalOverflow == VerticalWrapMode::Truncate ? "Truncate" : "Overflow";
    j["lineSpacing"] = lineSpacing;
}

// Lists the keys ReadBlock accepts; a new key or enum name has to be added here, in ReadBlock and
// in WriteBlock.
void TextBlock::DescribeBlock(LayoutSchema& s) {
    s.String("text").Int("fontSize").Enum("fontStyle", {"Normal", "Bold"}).Bool("bold").Enum("alignment", {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"})
        .Bool("richText").Enum("horizontalOverflow", {"Wrap", "Overflow"}).Enum("verticalOverflow", {"Truncate", "Overflow"})
        .Number("lineSpacing");
}

}  // namespace platform
