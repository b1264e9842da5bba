// Line breaking: newlines, wrapping after spaces and between CJK characters, titles and
// punctuation kept whole, long words, styles kept across breaks, and zero-width marks.
#include <gtest/gtest.h>

#include "platform/ui/TextLayout.h"

using namespace platform;

namespace {

// Every character 10 wide, bold ones 12.
std::vector<std::string> Lines(const std::string& marked, int width) {
    auto lines = TextLayout::Break(RichText::Parse(marked), width,
                                   [](uint32_t, const TextRun& r) { return r.bold ? 12 : 10; });
    std::vector<std::string> out;
    for (auto& l : lines) {
        std::string s;
        for (auto& r : l.runs) s += r.text;
        out.push_back(s + "|" + std::to_string(l.width));
    }
    return out;
}

}  // namespace

TEST(TextLayout, BreaksLines) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"abc", 0, {"abc|30"}},
        {"ab\ncd", 0, {"ab|20", "cd|20"}},
        {"ab\n\ncd", 100, {"ab|20", "|0", "cd|20"}},
        {"ab cd ef", 55, {"ab cd|50", "ef|20"}},           // after the last space that fits
        {"ab cdefgh", 50, {"ab|20", "cdefg|50", "h|10"}},  // a long word breaks inside
        {"你好世界", 25, {"你好|20", "世界|20"}},          // CJK breaks anywhere
        {"金币x1000", 40, {"金币|20", "x100|40", "0|10"}},
        {"暂无\u200C", 20, {"暂无|20"}},  // the zero-width mark takes no room
        {"<b>ab</b>cd", 34, {"abc|34", "d|10"}},
        {"<b>ab</b>cd", 33, {"ab|24", "cd|20"}},
        {"", 10, {"|0"}},
        // A 《…》 title moves to the next line whole rather than break inside.
        {"请您阅读并同意《用户协议》与《隐私政策》后开始游戏。", 170,
         {"请您阅读并同意《用户协议》与|140", "《隐私政策》后开始游戏。|120"}},
        {"你好。世界", 20, {"你|10", "好。|20", "世界|20"}},  // no line starts with 。
        {"看《书", 20, {"看|10", "《书|20"}},                // none ends with 《
        {"abc《一二》", 60, {"abc|30", "《一二》|40"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " / " << c.width;
}

TEST(TextLayout, StylesSurviveTheBreak) {
    auto lines = TextLayout::Break(RichText::Parse("<color=#FF0000>红色文字</color>蓝"), 25,
                                   [](uint32_t, const TextRun&) { return 10; });
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines[1].runs.size(), 1u);
    EXPECT_TRUE(lines[1].runs[0].hasColor);
    EXPECT_EQ(lines[1].runs[0].text, "文字");
    ASSERT_EQ(lines[2].runs.size(), 1u);
    EXPECT_FALSE(lines[2].runs[0].hasColor);
    size_t i = 0;
    EXPECT_EQ(TextLayout::NextCodePoint("\xE4\xBD\xA0", i), 0x4F60u);
    i = 0;
    EXPECT_EQ(TextLayout::NextCodePoint("\xE4\xBD", i), 0xFFFDu);  // cut short
}
