// The building level table: sizes, the stated rows and prices to the last digit, the shape of
// the constructed price runs, and the lookups' fallbacks.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "Configs/BuildingLevelConfig.h"

namespace {

// The table is filled once for the whole suite and shared through a static pointer. Tests on this
// fixture must only read it, since a change would be seen by the tests after it.
class BuildingLevelTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        table = new BuildingLevelConfig();
        table->Init();
    }
    static void TearDownTestSuite() {
        delete table;
        // Cleared after the delete, so the static pointer does not keep the address of a destroyed
        // table.
        table = nullptr;
    }
    static BuildingLevelConfig* table;
};
BuildingLevelConfig* BuildingLevelTable::table = nullptr;

// Whether v has at most n significant decimal digits.
bool HasDigits(double v, int n) {
    // Prints v in scientific form with n significant digits, one before the point and n - 1 after
    // it, and reads the text back. With n = 4, 1.563E+36 returns as the same double, while
    // 1.5625E+36 loses its last digit and compares unequal.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, n - 1);
    double back = 0;
    // The text has no terminating zero, so the end pointer from to_chars marks where reading
    // stops.
    std::from_chars(buf, res.ptr, back);
    return back == v;
}

}  // namespace

TEST_F(BuildingLevelTable, EveryBuildingHasLevelsZeroToItsMaximum) {
    struct Row {
        int id;
        int max;
    };
    // Listed in the order the table iterates, with 2010008 second, because the loop compares row
    // by row.
    const Row rows[] = {{2010001, 23}, {2010008, 45},  {2010003, 30},  {2010004, 30},
                        {2010005, 52}, {2010006, 200}, {2010007, 150}, {2020001, 20},
                        {2020002, 9},  {2020003, 120}, {2020004, 16},  {2020005, 80}};
    ASSERT_EQ(table->m_BuildingLevel.size(), 12u);
    size_t total = 0;
    size_t i = 0;
    for (const auto& [id, levels] : table->m_BuildingLevel) {
        // Guards the array access below should the table hold more buildings than expected.
        ASSERT_LT(i, std::size(rows));
        EXPECT_EQ(id, rows[i].id);
        EXPECT_EQ(table->GetMaxLevel(id), rows[i].max) << id;
        int expect = 0;
        // Levels must run 0, 1, 2 and so on without a gap; with the maximum checked above, this
        // fixes the row count of each building.
        for (const auto& [level, info] : levels) EXPECT_EQ(level, expect++) << id;
        total += levels.size();
        ++i;
    }
    // The maxima add up to 775, and each of the twelve buildings has one more row for level 0,
    // giving 787.
    EXPECT_EQ(total, 787u);
}

TEST_F(BuildingLevelTable, StatedRowsComeOutExactly) {
    struct Row {
        int id;
        int level;
        double val;
        double coin;  // -1: not stated
    };
    // The rows sit where a value's step changes. For 2010005 the value climbs by 1 from 6 at level
    // 3 to 10 at level 7, by 0.5 to 20 at level 27, and by 0.2 to 25 at level 52. Tails such as
    // 7.49999999999999 and 82.0000000000001 belong to the data and must not be rounded away.
    const Row rows[] = {
        {2010001, 0, 5, 0},
        {2010001, 1, 7, 1000},
        {2010001, 13, 31, 1418000000000000000},
        {2010001, 15, 35, 1.381E+21},
        {2010001, 23, 51, 2.388E+34},
        {2010008, 0, 10, 1500},
        {2010008, 1, 12, 7500},
        {2010008, 45, 100, 4.2632564145606E+34},
        {2010003, 0, 0, 0},
        {2010003, 1, 2, 500000},
        {2010003, 4, 3.5, 61960000},
        {2010003, 5, 4, 1.721E+9},
        {2010003, 10, 5, 2.962E+16},
        {2010003, 15, 6, -1},
        {2010003, 29, 7.4, -1},
        {2010003, 30, 7.49999999999999, 2.599E+45},
        {2010004, 1, 0.01, 1E+20},
        {2010004, 7, 0.07, 1.563E+36},  // 1.5625E+36 rounded half up
        {2010004, 30, 0.3, 1.863E+98},
        {2010005, 1, 2, 50000},
        {2010005, 2, 4, 1.8E+6},
        {2010005, 3, 6, 5.4E+7},
        {2010005, 7, 10, -1},
        {2010005, 8, 10.5, -1},
        {2010005, 27, 20, -1},
        {2010005, 28, 20.2, -1},
        {2010005, 52, 25, 1.292E+80},
        {2010006, 1, 10, 80000},
        {2010006, 6, 60, 191103000000},
        {2010006, 8, 80, 110100000000000},
        {2010006, 200, 2000, 1.102E+279},
        {2010007, 0, 0, 0},
        {2010007, 1, 2, 1.5E+6},
        {2010007, 2, 3, 113000000},
        {2010007, 80, 81, -1},
        {2010007, 81, 82.0000000000001, -1},
        {2010007, 98, 99.0000000000001, -1},
        {2010007, 99, 100, -1},
        {2010007, 150, 151, 3.63E+285},
        {2020001, 1, 50, 20000},
        {2020001, 20, 240, 1.264E+49},
        {2020002, 1, 30, 20000},
        {2020002, 8, 51, 2812000000000000},
        {2020002, 9, 52, 654800000000000000},
        {2020003, 1, 100, 1E+6},
        {2020003, 2, 110, 7450000},
        {2020003, 120, 1290, 5.764E+255},
        {2020004, 1, 40, 600000000},
        {2020004, 11, 70, 2.922E+22},
        {2020004, 12, 72, 1.095E+24},
        {2020004, 16, 80, 3.988E+30},
        {2020005, 1, 100, 400000000000},
        {2020005, 8, 107, 3.015E+22},
        {2020005, 80, 179, 4.504E+274},
    };
    for (const Row& r : rows) {
        const BuildingLevelInfo* info = table->GetBuildingLevel(r.id, r.level);
        ASSERT_NE(info, nullptr) << r.id << " " << r.level;
        // Compared without tolerance: the table has to yield the very double that the literal here
        // denotes.
        EXPECT_EQ(info->val, r.val) << r.id << " level " << r.level;
        // Zero is a stated price and is checked; only the negative marker skips the comparison.
        if (r.coin >= 0) {
            EXPECT_EQ(info->coin, r.coin) << r.id << " level " << r.level;
        }
    }
}

TEST_F(BuildingLevelTable, OnlyTheSoldierCapHasALevelZeroPrice) {
    for (const auto& [id, levels] : table->m_BuildingLevel)
        EXPECT_EQ(levels.at(0).coin, id == 2010008 ? 1500 : 0) << id;
}

TEST_F(BuildingLevelTable, PricesRiseAndKeepTheirSignificantDigits) {
    // From is the first level checked, and digits is the number of significant digits its prices
    // may have.
    struct Run {
        int id;
        int from;
        int digits;
    };
    // From the first level priced by a rounding rule on.
    const Run runs[] = {{2010003, 5, 4}, {2010004, 1, 4}, {2010005, 2, 4}, {2010006, 9, 4},
                        {2010007, 1, 3}, {2020003, 2, 4}, {2020005, 9, 4}, {2010008, 1, 15}};
    for (const Run& run : runs) {
        const int max = table->GetMaxLevel(run.id);
        // Every run starts at level 1 or later, so the level before it exists for the comparison.
        for (int L = run.from; L <= max; ++L) {
            const double coin = table->GetBuildingLevel(run.id, L)->coin;
            EXPECT_TRUE(HasDigits(coin, run.digits)) << run.id << " level " << L << " " << coin;
            // Strictly rising, so rounding must not make two neighbouring levels cost the same.
            EXPECT_GT(coin, table->GetBuildingLevel(run.id, L - 1)->coin) << run.id << " level " << L;
        }
    }
}

TEST_F(BuildingLevelTable, ConstructedRunsFollowTheStatedGrowth) {
    // 2010006 from level 9: about 24 times the level before.
    for (int L = 9; L <= 200; ++L) {
        const double f =
            table->GetBuildingLevel(2010006, L)->coin / table->GetBuildingLevel(2010006, L - 1)->coin;
        EXPECT_NEAR(f, 24, 0.05) << L;
    }
    // 2020005: a steadily rising factor, about 10.8 at level 2, 137 at 9 and 14487 at 80.
    auto factor = [](int L) {
        return table->GetBuildingLevel(2020005, L)->coin / table->GetBuildingLevel(2020005, L - 1)->coin;
    };
    EXPECT_NEAR(factor(2), 10.8, 0.05);
    EXPECT_NEAR(factor(9), 137, 137 * 0.01);
    EXPECT_NEAR(factor(80), 14487, 14487 * 0.01);
    // Starts at 3 because it compares with the factor of the level before. The factor of level 1
    // does not exist, as the level 0 price it would divide by is 0.
    for (int L = 3; L <= 80; ++L) EXPECT_GT(factor(L), factor(L - 1)) << L;
}

TEST_F(BuildingLevelTable, LookupsFallBackOrGiveNull) {
    // A level outside the table, above or below, gives the level 0 row of that building and not
    // null. Callers therefore cannot detect the top level by a null result and need GetMaxLevel
    // for it.
    const BuildingLevelInfo* top = table->GetBuildingLevel(2010001, 99);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top, table->GetBuildingLevel(2010001, 0));
    EXPECT_EQ(top->val, 5);
    EXPECT_EQ(table->GetBuildingLevel(2010001, -1), top);
    EXPECT_EQ(table->GetBuildingLevel(2010002, 0), nullptr);
    // An unknown building reports 0, the same as a building that has just level 0, so this result
    // alone does not tell whether the building exists.
    EXPECT_EQ(table->GetMaxLevel(2010002), 0);
}

TEST(BuildingLevelConfig, ASecondRowForTheSameLevelIsIgnored) {
    BuildingLevelConfig t;
    // Value and price are passed as text and parsed, so 2E+3 is stored as 2000. The first row for
    // a level stays, and the second call changes neither number.
    t.InitBuildingLevel(1, 0, "1.5", "2E+3");
    t.InitBuildingLevel(1, 0, "9", "9");
    ASSERT_NE(t.GetBuildingLevel(1, 0), nullptr);
    EXPECT_EQ(t.GetBuildingLevel(1, 0)->val, 1.5);
    EXPECT_EQ(t.GetBuildingLevel(1, 0)->coin, 2000);
    EXPECT_EQ(t.GetMaxLevel(1), 0);
}
