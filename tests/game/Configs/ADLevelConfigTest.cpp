// The ad tiers: the twelve rows in order, the level reached by an experience total, and the
// lookups by level.
#include <gtest/gtest.h>

#include "Configs/ADLevelConfig.h"

// Fills the tier table and checks it row by row, then through its lookups. A tier's maxExp is the
// experience total at which that tier is reached, and the walk over the tiers depends on their
// ascending order. Each test has its own table, since Init fills the object it is called on.
TEST(ADLevelConfig, TwelveTiersInAscendingOrder) {
    struct Row {
        int lv;
        double maxExp;
        int gi;
        int coin;
        int ruby;
    };
    const Row rows[] = {{0, 0, 1, 5, 0},      {1, 3, 1, 10, 0},       {2, 10, 2, 20, 1},
                        {3, 100, 3, 30, 1},   {4, 200, 3, 40, 2},     {5, 500, 4, 50, 2},
                        {6, 1000, 4, 60, 3},  {7, 2000, 5, 70, 3},    {8, 5000, 5, 80, 4},
                        {9, 10000, 6, 90, 4}, {10, 50000, 6, 100, 5}, {11, 9999999999, 6, 100, 5}};
    ADLevelConfig t;
    t.Init();
    // Stops here when the sizes differ, because the loop indexes rows by the table's length.
    ASSERT_EQ(t.m_ADLevel.size(), std::size(rows));
    size_t i = 0;
    for (const auto& [lv, tier] : t.m_ADLevel) {
        const Row& r = rows[i++];
        EXPECT_EQ(lv, r.lv);
        EXPECT_EQ(tier.lv, r.lv);
        EXPECT_EQ(tier.maxExp, r.maxExp);
        EXPECT_EQ(tier.gi, r.gi);
        EXPECT_EQ(tier.coin, r.coin);
        EXPECT_EQ(tier.ruby, r.ruby);
    }
    EXPECT_EQ(t.GetMaxLvExp(), 9999999999.0);
    EXPECT_EQ(t.GetADLevelCount(), 11);
}

// The level is the highest tier whose threshold the total has reached, exp is what lies above that
// threshold, and maxExp is the threshold of the next tier. For 9.75 tier 1 (3) is reached and tier
// 2 (10) is not: level 1, exp 6.75, maxExp 10. The last tier has no next one.
TEST(ADLevelConfig, LevelByExperience) {
    struct Case {
        double allExp;
        int level;
        double exp;
        double maxExp;
    };
    // The caller passes 7, 7 and 0; the outputs the walk does not reach keep them.
    const Case cases[] = {
        {0, 0, 0, 3},
        {2.5, 0, 2.5, 3},
        {3, 1, 0, 10},
        {9.75, 1, 6.75, 10},
        {60000, 10, 10000, 9999999999},
        {9999999999, 11, 0, 0},
        {10000000004, 11, 5, 0},
        {-1, 7, 7, 0},
    };
    ADLevelConfig t;
    t.Init();
    for (const Case& c : cases) {
        int level = 7;
        double exp = 7;
        double maxExp = 0;
        t.GetADLevel(c.allExp, level, exp, maxExp);
        EXPECT_EQ(level, c.level) << c.allExp;
        EXPECT_EQ(exp, c.exp) << c.allExp;
        EXPECT_EQ(maxExp, c.maxExp) << c.allExp;
    }
}

TEST(ADLevelConfig, TierByLevelFallsBackToTierZero) {
    ADLevelConfig t;
    EXPECT_EQ(t.GetADLevel(0), nullptr);  // an empty table has no tier at all
    t.Init();
    ASSERT_NE(t.GetADLevel(5), nullptr);
    EXPECT_EQ(t.GetADLevel(5)->gi, 4);
    // Unknown levels share the very object of tier 0, so a caller gets null just from an empty
    // table.
    EXPECT_EQ(t.GetADLevel(99), t.GetADLevel(0));
    EXPECT_EQ(t.GetADLevel(-1)->lv, 0);
}
