// What a label lays out: its text and the style of the whole block. Shared by the UI Text and
// the world TextMesh; the window backend lays it out and caches the result.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class LayoutSchema;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextBlock {
    std::string text;
    int fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;  // lines below the box still show
    float lineSpacing = 1.0f;

    void ReadBlock(const nlohmann::json& p);
    static void DescribeBlock(LayoutSchema& s);
    void WriteBlock(nlohmann::json& j) const;
    bool SameLayout(const TextBlock& o) const {
        return text == o.text && fontSize == o.fontSize && fontStyle == o.fontStyle &&
               alignment == o.alignment && supportRichText == o.supportRichText &&
               horizontalOverflow == o.horizontalOverflow && verticalOverflow == o.verticalOverflow &&
               lineSpacing == o.lineSpacing;
    }
};

const char* ToString(TextAnchor a);
bool TryParse(const std::string& s, TextAnchor& out);

}  // namespace platform
