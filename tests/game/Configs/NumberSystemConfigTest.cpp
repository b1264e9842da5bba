// The unit table: every abbreviation by power, names and powers, lookups outside the table.
#include <gtest/gtest.h>

#include <sstream>

#include "Configs/NumberSystemConfig.h"

namespace {

// Checks the table that maps powers of ten to unit names, and the separate list that
// GetNumberSystem reads by position. The first test walks the abbreviations in steps of three
// powers; the second covers the blank row at power 0, some names, and keys that either lookup must
// reject.
TEST(NumberSystemConfig, EveryAbbreviationByPower) {
    const char* expected =
        "K M B T Qa Qi Sx Sp Oc No Dc UD DD TD QaD QiD SxD SpD OcD NoD Vg UVg DVg TVg QaVg QiVg SxVg SpVg "
        "OcVg NoVg Tg UTg DTg TTg QaTg QiTg SxTg SpTg OcTg NoTg Qd UQd DQd TQd QaQd QiQd SxQd SpQd OcQd "
        "NoQd Qq UQq DQq TQq QaQq QiQq SxQq SpQq OcQq NoQq Sg USg DSg TSg QaSg QiSg SxSg SpSg OcSg NoSg St "
        "USt DSt TSt QaSt QiSt SxSt SpSt OcSt NoSt Og UOg DOg TOg QaOg QiOg SxOg SpOg OcOg NoOg Nn UNn DNn "
        "TNn QaNn QiNn SxNn SpNn OcNn NoNn Ct";
    NumberSystemConfig c;
    c.Init();
    ASSERT_EQ(c.m_NumbaerInfos.size(), 102u);
    std::istringstream in(expected);
    std::string abb;
    // The text starts at power 3 because the row for power 0 has no abbreviation to read.
    int power = 3;
    while (in >> abb) {
        const NumbaerInfo* info = c.GetNumberInfo(power);
        ASSERT_NE(info, nullptr) << power;
        EXPECT_EQ(info->abb, abb) << power;
        power += 3;
    }
    // Shows that 101 words were read, 3 + 101 * 3 = 306. With the row for 0 that makes the 102
    // rows asserted above.
    EXPECT_EQ(power, 306);
    EXPECT_EQ(c.m_NumbaerInfos.begin()->first, 0);  // ascending insertion order
    EXPECT_EQ((c.m_NumbaerInfos.end() - 1)->first, 303);
}

TEST(NumberSystemConfig, RowsOutsideTheTableAndNames) {
    NumberSystemConfig c;
    c.Init();
    const NumbaerInfo* zero = c.GetNumberInfo(0);
    ASSERT_NE(zero, nullptr);
    // The joined string is empty only if each of the three parts is.
    EXPECT_EQ(zero->abb + zero->fullName + zero->value, "");
    // 306 lies one step past the last row; 4 and 1 fall between steps.
    for (int idx : {306, 4, -3, 1}) EXPECT_EQ(c.GetNumberInfo(idx), nullptr) << idx;
    const std::pair<int, const char*> names[] = {{3, "Kilo"},  {6, "Mega"},  {9, "Billion"}, {36, "Undecillion"},
                                                 {69, "Dovigintillion"}, {99, "Dotrigintillion"},
                                                 {303, "Centillion"}};
    for (const auto& [p, name] : names) EXPECT_EQ(c.GetNumberInfo(p)->fullName, name);
    EXPECT_EQ(c.GetNumberInfo(3)->value, "10³");
    EXPECT_EQ(c.GetNumberInfo(303)->value, "10³⁰³");
    ASSERT_EQ(c.m_NumberSystem.size(), 101u);
    EXPECT_EQ(c.GetNumberSystem(5), "x");
    EXPECT_EQ(c.GetNumberSystem(8), "亿");
    EXPECT_EQ(c.GetNumberSystem(100), "古戈尔");
    // Valid positions are 0 to 100. Outside them the answer is an empty string, where
    // GetNumberInfo gives null.
    EXPECT_EQ(c.GetNumberSystem(-1), "");
    EXPECT_EQ(c.GetNumberSystem(101), "");
}

}  // namespace
