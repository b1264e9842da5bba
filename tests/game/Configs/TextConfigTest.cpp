// The text table: every key has its text, argument filling, the new-world report and quips.
#include <gtest/gtest.h>

#include <string>

#include "Common/ToolsManager.h"
#include "Configs/TextConfig.h"

namespace {

// Checks the text table as TextConfig::Init fills it and as its getters read it back. Each test
// gets its own TextConfig, filled in SetUp, so the texts one test adds through InitText never
// reach another. The tests read through GetText, GetTextLanguage and the new-world getters, and
// look into the public containers where a count or a first and last key matters. Exact strings are
// compared, down to line breaks and a trailing space.
class TextConfigTest : public ::testing::Test {
protected:
    void SetUp() override { t.Init(); }
    TextConfig t;
};

// The search resumes one character after each hit, so overlapping matches count separately: "aa"
// is found twice in "aaa".
int CountOf(const std::string& s, const std::string& part) {
    int n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

TEST_F(TextConfigTest, EveryKeyHasItsText) {
    ASSERT_EQ(t.m_Text.size(), 187u);
    int threeVariants = 0, none = 0, one = 0, two = 0, three = 0;
    // Walks the raw values 1 to 187, so the keys must stay without gaps; at() below throws for a
    // key that has no entry.
    for (int v = 1; v <= 187; ++v) {
        const auto type = static_cast<TextType>(v);
        const std::string text = t.GetText(type);
        EXPECT_FALSE(text.empty()) << v;
        EXPECT_NE(text, "unknown") << v;
        threeVariants += t.m_Text.at(type).size() == 3;
        // A text is sorted by its highest placeholder alone and lands in one group, so the four
        // totals add up to the table: 39 + 20 + 1 + 127 = 187.
        const bool p0 = text.find("{0}") != std::string::npos, p1 = text.find("{1}") != std::string::npos,
                   p2 = text.find("{2}") != std::string::npos;
        (p2 ? three : p1 ? two : p0 ? one : none)++;
    }
    EXPECT_EQ(threeVariants, 21);
    EXPECT_EQ(one, 39);
    EXPECT_EQ(two, 20);
    EXPECT_EQ(three, 1);
    EXPECT_EQ(none, 127);
    // The two end markers have no entry and fall back to "unknown", which is why the loop above
    // refuses that word as a real text.
    EXPECT_EQ(t.GetText(TextType::Empty), "unknown");
    EXPECT_EQ(t.GetText(TextType::End), "unknown");
}

TEST_F(TextConfigTest, TellingTexts) {
    EXPECT_EQ(t.GetText(TextType::QueDing), "确定");
    EXPECT_EQ(t.GetTextLanguage(TextType::QueDing, 2), "Comfirm");
    EXPECT_EQ(t.GetTextLanguage(TextType::Version, 1), "版本號：{0}");
    // The language index counts from 0, so 2 is the last of three variants and 3 gets the
    // fallback.
    EXPECT_EQ(t.GetTextLanguage(TextType::QueDing, 3), "unknown");
    EXPECT_EQ(t.GetText(TextType::BText24), "MAX");
    EXPECT_EQ(t.GetText(TextType::TC10010), "坚韧淬炼");
    EXPECT_EQ(t.GetText(TextType::BText44), "开始游戏");  // value 71, after the gap at 43
    // The number in a name is not its value, nor a fixed distance from it: 44 stands for 71, 170
    // for 187.
    EXPECT_EQ(static_cast<int>(TextType::BText170), 187);
    EXPECT_EQ(t.GetText(TextType::BText169), t.GetText(TextType::BText135));
    EXPECT_EQ(t.GetText(TextType::BText170), t.GetText(TextType::BText136));
    EXPECT_EQ(t.GetText(TextType::BText135).back(), ' ');  // trailing space kept
    EXPECT_EQ(CountOf(t.GetText(TextType::BText77), "\n"), 1);
    TextType parsed;
    ASSERT_TRUE(TryParse("BText168", parsed));
    EXPECT_EQ(static_cast<int>(parsed), 185);
}

TEST_F(TextConfigTest, ArgumentsFillThePlaceholders) {
    EXPECT_EQ(t.GetText(TextType::Version, "1.0.0"), "版本号：1.0.0");
    EXPECT_EQ(t.GetText(TextType::LV, 12), "Lv.12");
    EXPECT_EQ(t.GetText(TextType::BText35, 3, 10), "3/10");
    EXPECT_EQ(t.GetText(TextType::BText21, std::string("1.5K"), std::string("2K")),
              "<color=#399D5E>1.5K</color><color=#D1D8E1> / 2K</color>");
    EXPECT_EQ(t.GetText(TextType::BText12, "10", "20", "30"), "生命值+10%\n攻击力+20%\n金币+30% ");
    EXPECT_EQ(t.GetText(TextType::BText56, 5), "所有游戏进度，购买记录都将被删除\n确定请连续点击5次确定删除");
    EXPECT_EQ(t.GetText(TextType::MeiMiao, -2), "-2s");
    // A TextType passed as an argument is replaced by its own text, not by its number.
    EXPECT_EQ(t.GetText(TextType::NumHong, TextType::BText27), "<color=#FF0000>金币不足</color>");
    EXPECT_EQ(t.GetText(TextType::Empty, 5), "unknown");
}

TEST_F(TextConfigTest, FirstTextOfATypeWins) {
    t.InitText(TextType::QueDing, "别的");
    EXPECT_EQ(t.GetText(TextType::QueDing), "确定");
    TextConfig fresh;
    // The backtick parts the languages, so "a`b" gives index 0 "a" and index 1 "b"; the later "c"
    // neither replaces nor extends them.
    fresh.InitText(TextType::BText1, "a`b");
    fresh.InitText(TextType::BText1, "c");
    EXPECT_EQ(fresh.GetText(TextType::BText1), "a");
    EXPECT_EQ(fresh.GetTextLanguage(TextType::BText1, 1), "b");
}

TEST_F(TextConfigTest, NewWorldReport) {
    ASSERT_EQ(t.m_NewMapTest.size(), 4u);
    for (const auto& [idx, lines] : t.m_NewMapTest) EXPECT_EQ(lines.size(), 11u) << idx;
    EXPECT_EQ(t.GetNewMapTest(1, 0, 0), "轮回的齿轮，第一次为你转动……");
    EXPECT_EQ(t.GetNewMapTest(3, 1, 0), "你的脚步未能触及真正的黑暗，自然得不到馈赠。");
    EXPECT_EQ(t.GetNewMapTest(4, 10, 0), "深渊在注视着你——证明你的不朽！");
    EXPECT_EQ(t.GetNewMapTest(2, 5, 123), "◄ 永劫的馈赠 ►");
    EXPECT_EQ(t.GetNewMapTest(2, 9, 123), "获得物品");
    // Formatted lines go through the number formatter (no player state here: general form).
    EXPECT_EQ(t.GetNewMapTest(2, 6, 1500), "初始金币x" + ToolsManager::NumFormat(1500));
    EXPECT_EQ(t.GetNewMapTest(2, 6, 1500), "初始金币x1.5E+03");
    EXPECT_EQ(t.GetNewMapTest(1, 3, 120), "最深层数：地牢第120层");
    EXPECT_EQ(t.GetNewMapTest(1, 8, 7), "塔卡初始等级x7");
    // A report or a line out of range gives an empty string, not "unknown".
    EXPECT_EQ(t.GetNewMapTest(5, 0, 0), "");
    EXPECT_EQ(t.GetNewMapTest(1, 11, 0), "");
}

TEST_F(TextConfigTest, QuipForTheDeepestLayer) {
    ASSERT_EQ(t.m_NewMapMonsterTest.size(), 20u);
    EXPECT_EQ(t.m_NewMapMonsterTest.begin()->first, 50);
    EXPECT_EQ((t.m_NewMapMonsterTest.end() - 1)->first, 999);
    EXPECT_EQ(t.GetNewMapMonsterTest(0), "(地牢的阴影在嘲笑你)");
    // A threshold has to be passed, not just reached: 50 still gets the fallback and 51 the first
    // quip.
    EXPECT_EQ(t.GetNewMapMonsterTest(50), "(地牢的阴影在嘲笑你)");
    EXPECT_EQ(t.GetNewMapMonsterTest(51), "(半百之层，半神之始)");
    EXPECT_EQ(t.GetNewMapMonsterTest(950), "(命运开始向你倾斜)");
    EXPECT_EQ(t.GetNewMapMonsterTest(960), "(王座上的枯骨在颤抖)");
    EXPECT_EQ(t.GetNewMapMonsterTest(1401), "(王座上的枯骨在颤抖)");
}

}  // namespace
