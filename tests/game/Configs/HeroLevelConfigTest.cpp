// The two level curves: their extent, the design rows, the shape of the filled rows, the
// per-hero base values of GetBaseLevel, and the level changes of a saved hero.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "Datas/HeroData.h"

namespace {

// One GameConfig serves the whole suite, so the 23002 levels of the two curves are filled once.
// The hero table is built too because GetBaseLevel takes a hero's factors from it through
// GameConfig::Instance. As g is shared, whatever a test writes into it stays for the tests that
// run later.
class HeroLevelConfigTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g = new GameConfig;
        g->m_HeroConfig.Init();
        g->m_HeroLevelConfig.Init();
    }
    static void TearDownTestSuite() {
        delete g;
        g = nullptr;
    }
    // Set before each test and not once per suite, because a test may clear Instance itself, as
    // UnknownHeroOrLevelIsNull does.
    void SetUp() override { GameConfig::Instance = g; }
    void TearDown() override { GameConfig::Instance = nullptr; }

    static HeroLevelConfig& Levels() { return g->m_HeroLevelConfig; }

    static inline GameConfig* g = nullptr;
};

// A stretch of levels with the values at both ends: hp1, atk1 and up1 belong to begin, hp2, atk2
// and up2 to end. Where begin equals end the row is a single level, and its first values are not
// read.
struct Segment {
    int begin, end;
    double hp1, hp2, atk1, atk2, up1, up2;
};

// Design rows of the two tables.
const Segment kWarriorRows[] = {
    {0, 0, 0, 4, 0, 1, 0, 3},
    {1, 1, 0, 4, 0, 1, 0, 3},
    {2, 2, 0, 10, 0, 4, 0, 14},
    {9, 9, 0, 75, 0, 33, 0, 92},
    {10, 20, 89, 290, 39, 120, 110, 376},
    {90, 98, 6436, 7838, 3264, 4064, 13843, 132672},
    {99, 99, 0, 8025, 0, 4172, 0, 208307},
    {100, 200, 36267, 20046000, 18572, 12699000, 273144, 49525000},
    {400, 498, 1260000000, 4448310810.81081, 908338000, 3290294681.95719, 3631000000, 168306295028.049},
    {499, 499, 0, 4490878378.37838, 0, 3322239290.51988, 0, 170745516695.122},
    {500, 600, 1.742E+10, 4.032E+12, 1.302E+10, 3.092E+12, 1.732E+11, 1.819E+13},
    {999, 999, 0, 5.016E+14, 0, 4.065E+14, 0, 1.681E+18},
    {1000, 1100, 1.559E+17, 2.710E+19, 1.245E+17, 2.184E+19, 2.269E+18, 2.065E+20},
    {1999, 1999, 0, 3.375E+23, 0, 2.842E+23, 0, 4.318E+28},
    {2000, 2100, 4.127E+27, 9.333E+29, 3.447E+27, 7.819E+29, 8.089E+28, 1.028E+31},
    {9999, 9999, 0, 2.496E+44, 0, 2.172E+44, 0, 9.616E+59},
    {10000, 10000, 2.85121E+58, 2.85121E+58, 2.47606E+58, 2.47606E+58, 2.883E+60, 2.883E+60},
};
const Segment kSoldierRows[] = {
    {0, 0, 0, 36, 0, 23, 0, 15},
    {1, 1, 0, 36, 0, 23, 0, 13},
    {50, 50, 0, 1191, 0, 720, 0, 1779},
    {51, 98, 1235, 3943, 746, 2330, 1849, 6811},
    {99, 99, 0, 4015, 0, 2372, 0, 75862},
    {100, 200, 28198, 10020000, 16140, 5749000, 131491, 17860000},
    {499, 499, 0, 8.779E+08, 0, 5.140E+08, 0, 1.156E+10},
    {999, 999, 0, 7.835E+13, 0, 4.704E+13, 0, 1.947E+22},
    {1000, 1100, 7.877E+21, 4.507E+24, 4.729E+21, 2.646E+24, 6.676E+22, 1.172E+25},
    {1999, 1999, 0, 4.698E+28, 0, 2.821E+28, 0, 2.059E+39},
    {5000, 6000, 1.054E+50, 4.831E+51, 6.330E+49, 2.901E+51, 6.952E+50, 3.565E+52},
    {9999, 9999, 0, 2.332E+56, 0, 1.400E+56, 0, 2.342E+71},
    {12000, 13000, 4.467E+75, 4.986E+76, 2.682E+75, 2.994E+76, 5.464E+76, 6.505E+77},
};

// Small values must floor to the design number; large ones may differ in the last bits only,
// since the line through a segment's ends is evaluated at its ends.
void ExpectValue(double got, double want, const char* what, int level) {
    // Below 1e15 the match is exact: 4448310810.81081 must read as 4448310810. From there on the
    // tolerance is relative, so 1.681E+18 may be off by 1681000.
    if (want < 1e15) {
        EXPECT_EQ(got, std::floor(want)) << what << " at " << level;
    } else {
        EXPECT_NEAR(got, want, want * 1e-12) << what << " at " << level;
    }
}

void ExpectRows(const tsl::ordered_map<int, Attributes>& table, const Segment* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const Segment& s = rows[i];
        const Attributes& b = table.at(s.begin);
        const Attributes& e = table.at(s.end);
        if (s.begin != s.end) {
            ExpectValue(b.GetVal(AttributeType::HP), s.hp1, "HP", s.begin);
            ExpectValue(b.GetVal(AttributeType::ATK), s.atk1, "ATK", s.begin);
            ExpectValue(b.GetVal(AttributeType::LEVELUP), s.up1, "LEVELUP", s.begin);
        }
        ExpectValue(e.GetVal(AttributeType::HP), s.hp2, "HP", s.end);
        ExpectValue(e.GetVal(AttributeType::ATK), s.atk2, "ATK", s.end);
        ExpectValue(e.GetVal(AttributeType::LEVELUP), s.up2, "LEVELUP", s.end);
    }
}

}  // namespace

TEST_F(HeroLevelConfigTest, OneEntryPerLevelAndTheMaxLevels) {
    const auto& w = Levels().m_WarriorLevel;
    const auto& s = Levels().m_SoldierLevel;
    EXPECT_EQ(w.size(), 10001u);
    EXPECT_EQ(s.size(), 13001u);
    int key = 0;
    // The walk follows insertion order, so this demands that the levels went in as 0, 1, 2 and on
    // to 13000, with none skipped or repeated.
    for (const auto& [level, attrs] : s) EXPECT_EQ(level, key++);
    EXPECT_EQ(Levels().GetMaxLevel(1010000), 10000);
    EXPECT_EQ(Levels().GetMaxLevel(1010005), 13000);
    EXPECT_EQ(Levels().GetMaxLevel(1000001), 13000);
    EXPECT_EQ(Levels().GetMaxLevel(42), 13000);  // any other id reads the soldier table
    EXPECT_EQ(HeroLevelConfig().GetMaxLevel(1010000), 0);  // not built
}

TEST_F(HeroLevelConfigTest, DesignRowsComeOutAsWritten) {
    ExpectRows(Levels().m_WarriorLevel, kWarriorRows, std::size(kWarriorRows));
    ExpectRows(Levels().m_SoldierLevel, kSoldierRows, std::size(kSoldierRows));
    // The first segment of two sharing an end level keeps it; 9900-9998 starts off 9800-9900.
    EXPECT_EQ(Levels().m_WarriorLevel.at(20).GetVal(AttributeType::HP), 290);
    ExpectValue(Levels().m_WarriorLevel.at(9900).GetVal(AttributeType::HP), 2.069E+44, "HP", 9900);
    ExpectValue(Levels().m_WarriorLevel.at(9900).GetVal(AttributeType::ATK), 1.800E+44, "ATK", 9900);
}

// Level 15 is halfway along the design row for 10 to 20, so HP is (89 + 290) / 2 = 189.5, ATK (39
// + 120) / 2 = 79.5 and LEVELUP (110 + 376) / 2 = 243. The table keeps the fractions, as
// MyToString shows, and GetVal floors them to 189 and 79. Both speeds are 0 in the table;
// GetBaseLevel fills them from the hero's row, and GetVal returns the 1.2 unfloored.
TEST_F(HeroLevelConfigTest, WarriorLevel15LiesOnItsSegment) {
    EXPECT_EQ(Levels().m_WarriorLevel.at(15).MyToString(),
              "[HP,189.5][ATK,79.5][MSPEED,0][ASPEED,0][LEVELUP,243]");
    Attributes* a = Levels().GetBaseLevel(1010000, 15);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetVal(AttributeType::HP), 189);
    EXPECT_EQ(a->GetVal(AttributeType::ATK), 79);
    EXPECT_EQ(a->GetVal(AttributeType::LEVELUP), 243);
    EXPECT_EQ(a->GetVal(AttributeType::MSPEED), 1.2);
    EXPECT_EQ(a->GetVal(AttributeType::ASPEED), 5);
}

// Filled rows keep the curves rising (only the soldiers' first level is cheaper than level 0),
// and every milestone starts a much higher curve of hit points and attack.
TEST_F(HeroLevelConfigTest, CurvesRiseAndJumpAtMilestones) {
    struct Table {
        const tsl::ordered_map<int, Attributes>* levels;
        std::vector<int> milestones;
        bool soldier;
    };
    const Table tables[] = {{&Levels().m_WarriorLevel, {100, 500, 1000, 2000, 10000}, false},
                            {&Levels().m_SoldierLevel, {100, 500, 1000, 2000, 10000}, true}};
    for (const Table& t : tables) {
        for (AttributeType kind : {AttributeType::HP, AttributeType::ATK, AttributeType::LEVELUP}) {
            for (int k = 1; k < static_cast<int>(t.levels->size()); ++k) {
                // Soldier level 0 costs 15 and level 1 costs 13, so this one step falls.
                if (t.soldier && kind == AttributeType::LEVELUP && k == 1) continue;
                EXPECT_GE(t.levels->at(k).GetVal(kind), t.levels->at(k - 1).GetVal(kind))
                    << ToString(kind) << " at " << k << (t.soldier ? " soldier" : " warrior");
            }
        }
        // LEVELUP is left out because its jump can be too small for the factor 3: the warrior's
        // goes from 208307 at level 99 to 273144 at level 100. HP goes from 8025 to 36267 there,
        // well past 3 x 8025 = 24075.
        for (int m : t.milestones) {
            EXPECT_GT(t.levels->at(m).GetVal(AttributeType::HP),
                      3 * t.levels->at(m - 1).GetVal(AttributeType::HP)) << m;
            EXPECT_GT(t.levels->at(m).GetVal(AttributeType::ATK),
                      3 * t.levels->at(m - 1).GetVal(AttributeType::ATK)) << m;
        }
    }
}

// Hero 1010002 has the factors 5.08, 5.17 and 4.04, and soldier level 0 holds 36, 23 and 15. ATK
// is thus 23 x 5.17 = 118.91 and LEVELUP 15 x 4.04 = 60.6, while the speeds are the hero's own
// values.
TEST_F(HeroLevelConfigTest, BaseValuesTakeTheHerosFactors) {
    Attributes* a = Levels().GetBaseLevel(1010002, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->GetVal(AttributeType::MSPEED), 1.2);
    EXPECT_DOUBLE_EQ(a->GetVal(AttributeType::ASPEED), 6.6);
    EXPECT_EQ(a->GetVal(AttributeType::HP), 182);  // 36 x 5.08 = 182.88, read floored
    EXPECT_EQ(a->GetVal(AttributeType::ATK), 118);
    EXPECT_EQ(a->GetVal(AttributeType::LEVELUP), 60);
    // The string pins the order too: LEVELUP stands before the speeds here, whereas the warrior's
    // table row lists it last.
    EXPECT_EQ(a->MyToString(), "[HP,182.88][ATK,118.91][LEVELUP,60.6][MSPEED,1.2][ASPEED,6.6]");
    // Special heroes read the soldier table.
    Attributes* s = Levels().GetBaseLevel(1000001, 13000);
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->GetVal(AttributeType::HP), 4.986E+76, 4.986E+76 * 1e-12);
}

// GetBaseLevel returns a pointer to m_Attributes and refills that object on the next call. After
// the second call, first reads hero 1010002 at level 1: ASPEED 6.6 and LEVELUP 13 x 4.04 = 52.52,
// floored to 52. A caller must copy the values it needs before asking for another hero or level.
TEST_F(HeroLevelConfigTest, OneSharedResultObject) {
    Attributes* first = Levels().GetBaseLevel(1010000, 5);
    Attributes* second = Levels().GetBaseLevel(1010002, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, &Levels().m_Attributes);
    EXPECT_EQ(first->GetVal(AttributeType::ASPEED), 6.6);
    EXPECT_EQ(first->GetVal(AttributeType::LEVELUP), std::floor(13 * 4.04));
}

// Levels start at 0 and end at 10000 for the warrior and 13000 for soldiers, so 10000 still has a
// row while 10001, 13001 and -1 give null. Callers must test the pointer before reading through
// it.
TEST_F(HeroLevelConfigTest, UnknownHeroOrLevelIsNull) {
    EXPECT_EQ(Levels().GetBaseLevel(1010000, 10001), nullptr);
    EXPECT_EQ(Levels().GetBaseLevel(1010001, 13001), nullptr);
    EXPECT_EQ(Levels().GetBaseLevel(1010001, -1), nullptr);
    EXPECT_EQ(Levels().GetBaseLevel(1234567, 1), nullptr);
    EXPECT_NE(Levels().GetBaseLevel(1010000, 10000), nullptr);
    GameConfig::Instance = nullptr;  // no hero table to read
    EXPECT_EQ(Levels().GetBaseLevel(1010000, 1), nullptr);
}

// SetLv adds its second argument to the level already held. From 9998, a step of 5 would reach
// 10003 and is cut to 10000; the soldier stops at 13000, and a further step there changes nothing.
TEST_F(HeroLevelConfigTest, HeroDataLevelsStopAtTheMaximum) {
    HeroData warrior;
    warrior.l = 9998;
    warrior.SetLv(1010000, 5);
    EXPECT_EQ(warrior.l, 10000);
    HeroData soldier;
    soldier.SetLv(1010005, 12999);
    soldier.SetLv(1010005, 1);
    EXPECT_EQ(soldier.l, 13000);
    soldier.SetLv(1010005, 1);
    EXPECT_EQ(soldier.l, 13000);
}

TEST_F(HeroLevelConfigTest, HeroDataSkillLevels) {
    HeroData h;
    EXPECT_EQ(h.a, 1);
    EXPECT_EQ(h.GetSkillLevel(4010001), 0);
    auto user = std::make_unique<UserControl>();
    // With a UserControl in place the test can see that the ignored call queues no recalculation.
    // Instance is cleared again before user is destroyed at the end of the test, and the
    // SetSkillLevel calls further down run without a UserControl.
    UserControl::Instance = user.get();
    h.SetSkillLevel(4010001, 3);  // not held: nothing, no recalculation
    EXPECT_TRUE(h.s.empty());
    EXPECT_EQ(user->m_PendingCalc, 0);
    EXPECT_EQ(user->m_CalcRuns, 0);
    UserControl::Instance = nullptr;

    // SetSkillLevel takes its cap from this entry: 28 + 1 gives 29, and 29 + 5 = 34 is cut to 30.
    g->m_SkillLevelConfig.InitSkillLevel(4010001, 0, 30, EffectType::ES101, "1", "8");
    h.s[4010001] = 28;
    h.SetSkillLevel(4010001, 1);
    EXPECT_EQ(h.GetSkillLevel(4010001), 29);
    h.SetSkillLevel(4010001, 5);
    EXPECT_EQ(h.GetSkillLevel(4010001), 30);
}
