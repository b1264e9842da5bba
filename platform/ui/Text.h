// A UI label: UTF-8 text (Simplified Chinese through the CJK font), "\n" line breaks, rich-text
// colour and bold tags, alignment and wrapping in its rect. Set `text` freely; the window lays a
// label out again only when something it shows has changed.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextBlock.h"

namespace platform {

class Text : public Graphic, public TextBlock {
    VG_COMPONENT(Text)
public:
    // The font every label draws with (a setting; Debian's WenQuanYi Micro Hei by default).
    static inline std::string fontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // Draws the glyphs the main font lacks; empty for none.
    static inline std::string fallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The text as it reads on screen, without rich-text tags.
    std::string shownText() const;

    void AddDraw(DrawList& out, const UiNode& node) const override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;
    std::string DebugText() const override { return text; }
};

}  // namespace platform
