// Rich-text parsing: colour and bold tags, nesting, and markup that is shown as written.
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

using namespace platform;

namespace {

TextRun R(const std::string& text, const char* hex = nullptr, bool bold = false) {
    TextRun r;
    r.text = text;
    r.bold = bold;
    if (hex) {
        r.hasColor = true;
        r.color = *Color::FromHex(hex);
    }
    return r;
}

}  // namespace

TEST(RichText, ParsesTagsIntoRuns) {
    struct Case {
        std::string in;
        std::vector<TextRun> out;
    };
    const Case cases[] = {
        {"价格", {R("价格")}},
        {"<color=#FF0000>1.5K</color>", {R("1.5K", "#FF0000")}},
        {"已获得羁绊：<color=#399D5E>3</color> <color=#D1D8E1>/ 7</color>",
         {R("已获得羁绊："), R("3", "#399D5E"), R(" "), R("/ 7", "#D1D8E1")}},
        {"a<b>b<color=#00FF00>c</color></b>d",
         {R("a"), R("b", nullptr, true), R("c", "#00FF00", true), R("d")}},
        {"<color=#FF000080>x</color>", {R("x", "#FF000080")}},
        {"<color=\"#0000FF\">q</color>", {R("q", "#0000FF")}},
        // Nested colours: the inner one holds until it closes.
        {"<color=#FF0000>r<color=#00FF00>g</color>r</color>",
         {R("r", "#FF0000"), R("g", "#00FF00"), R("r", "#FF0000")}},
        // An open tag holds to the end.
        {"<b>bold", {R("bold", nullptr, true)}},
        // Unknown or broken markup, and closings with nothing open, stay as text.
        {"</color>x</b>", {R("</color>x</b>")}},
        {"<i>y</i>", {R("<i>y</i>")}},
        {"<color=red>z</color>", {R("<color=red>z</color>")}},
        {"a < b > c", {R("a < b > c")}},
        {"1\n2", {R("1\n2")}},
        {"", {}},
    };
    for (const Case& c : cases) {
        auto runs = RichText::Parse(c.in);
        ASSERT_EQ(runs.size(), c.out.size()) << c.in;
        for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], c.out[i]) << c.in << " run " << i;
    }
}

TEST(RichText, StripShowsTheTextWithoutTags) {
    EXPECT_EQ(RichText::Strip("<color=#4BA9DA>结束</color>"), "结束");
    EXPECT_EQ(RichText::Strip("<b>x</b><i>"), "x<i>");
}
