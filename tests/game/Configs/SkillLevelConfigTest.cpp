// The skill level table: 31 levels per skill, kind and step by group, the ruby price, unknown
// skills and levels, and the value with the bonds the player holds.
#include <gtest/gtest.h>

#include <memory>

#include "Configs/GameConfig.h"
#include "Configs/SkillConfig.h"
#include "Configs/SkillLevelConfig.h"
#include "Controls/UserControl.h"

namespace {

// Checks the skill level table, whose values grow by a fixed step per level, and the final
// strength of a skill once the player's bonds are counted. The table tests compare every row with
// a compact list of id groups, then try unknown keys and the segment builder. The value tests call
// GetVal on a level with its skill; GetVal finds the bond table through GameConfig::Instance and
// the held bonds through UserControl::Instance, so the fixture sets both first.
struct Group {
    int first;
    int last;
    EffectType type;
    double step;
};

// The groups must stay in id order, since the test walks the table alongside them. They cover 122
// skills and leave out 4010097. The last two ids repeat the kind and step of an earlier group but
// stand apart because their ids do not adjoin it.
const Group kGroups[] = {
    {4010001, 4010032, EffectType::ES101, 0.1},  {4010033, 4010064, EffectType::ES102, 0.1},
    {4010065, 4010096, EffectType::ES103, 0.04}, {4010098, 4010098, EffectType::ES201, 0.01},
    {4010099, 4010099, EffectType::ES202, 0.05}, {4010100, 4010100, EffectType::ES203, 0.01},
    {4010101, 4010101, EffectType::ES204, 0.01}, {4010102, 4010112, EffectType::ES301, 0.02},
    {4010113, 4010121, EffectType::ES104, 0.04}, {4010122, 4010123, EffectType::ES301, 0.02},
};

}  // namespace

TEST(SkillLevelConfig, ThirtyOneLevelsPerSkillByGroup) {
    SkillLevelConfig t;
    t.Init();
    ASSERT_EQ(t.m_SkillLevel.size(), 122u);
    // One iterator runs through all groups, so a missing, extra or misplaced skill shifts every
    // later id and fails the comparison.
    auto it = t.m_SkillLevel.begin();
    for (const Group& g : kGroups) {
        for (int id = g.first; id <= g.last; ++id, ++it) {
            ASSERT_NE(it, t.m_SkillLevel.end());
            EXPECT_EQ(it->first, id);  // id order, as the skill table
            EXPECT_EQ(t.GetMaxLevel(id), 30);
            int lv = 0;
            for (const auto& [level, info] : it->second) {
                EXPECT_EQ(level, lv);
                EXPECT_EQ(info.effectType, g.type) << id;
                // The comparison is exact, so the table has to compute step * level in one
                // product. Adding the step level by level would drift in the last digits.
                EXPECT_EQ(info.val, g.step * lv) << id << " lv " << lv;
                EXPECT_EQ(info.coin, 8);
                ++lv;
            }
            // Levels run from 0 to 30, which makes 31 rows although the maximum level is 30.
            EXPECT_EQ(lv, 31);
            EXPECT_EQ(t.GetSkillLevel(id, 0)->val, 0);
        }
    }
}

TEST(SkillLevelConfig, ValuesInDoubleArithmetic) {
    SkillLevelConfig t;
    t.Init();
    EXPECT_EQ(t.GetSkillLevel(4010001, 30)->val, 0.1 * 30);
    EXPECT_EQ(t.GetSkillLevel(4010035, 20)->val, 2);
    // Written as a product because 0.05 * 7 is 0.35000000000000003 in double arithmetic and would
    // not equal the literal 0.35.
    EXPECT_EQ(t.GetSkillLevel(4010099, 7)->val, 0.05 * 7);
    EXPECT_EQ(t.GetSkillLevel(4010113, 30)->val, 0.04 * 30);
}

TEST(SkillLevelConfig, UnknownSkillsAndLevels) {
    SkillLevelConfig t;
    EXPECT_EQ(t.GetMaxLevel(4010001), 0);  // before Init
    t.Init();
    // A maximum of 0 does not mean that level 0 exists: looking up level 0 of this skill gives
    // null.
    EXPECT_EQ(t.GetMaxLevel(4010097), 0);
    EXPECT_EQ(t.GetMaxLevel(4010001), 30);
    EXPECT_EQ(t.GetSkillLevel(4010097, 0), nullptr);
    EXPECT_EQ(t.GetSkillLevel(4010001, 31), nullptr);
    EXPECT_EQ(t.GetSkillLevel(4010001, -1), nullptr);
    EXPECT_EQ(t.GetSkillLevel(0, 0), nullptr);
}

TEST(SkillLevelConfig, SegmentBuilder) {
    SkillLevelConfig t;
    // The bounds are inclusive, and the value is the step times the level, so level 2 gives 0.5 *
    // 2 = 1.
    t.InitSkillLevel(1, 0, 2, EffectType::ES101, "0.5", "8");
    t.InitSkillLevel(1, 2, 4, EffectType::ES102, "1", "9");  // level 2 stays from the first
    t.InitSkillLevel(2, 0, 3, EffectType::Empty, "0.5", "1");
    EXPECT_EQ(t.GetMaxLevel(1), 4);
    EXPECT_EQ(t.GetSkillLevel(1, 2)->val, 1);
    EXPECT_EQ(t.GetSkillLevel(1, 2)->effectType, EffectType::ES101);
    // The level itself is multiplied, not its distance from the start of the segment: 1 * 3 = 3.
    EXPECT_EQ(t.GetSkillLevel(1, 3)->val, 3);
    EXPECT_EQ(t.GetSkillLevel(1, 3)->coin, 9);
    // The step alone would give 0.5 * 3 = 1.5; an Empty kind forces 0.
    EXPECT_EQ(t.GetSkillLevel(2, 3)->val, 0);  // no kind, no value
}

class SkillValueTest : public ::testing::Test {
protected:
    // The bond table and the save record are both needed before GetVal can count bonds. The skill
    // and level are filled by hand, with a base value of 2, so the other tables can stay empty.
    void SetUp() override {
        GameConfig::Instance = &g;
        g.m_TCConfig.Init();
        user.m_SData = std::make_unique<SavedData>();
        UserControl::Instance = &user;
        skill.fetters = {9010001, 9010002};
        level.effectType = EffectType::ES102;
        level.val = 2;
    }
    void TearDown() override {
        UserControl::Instance = nullptr;
        GameConfig::Instance = nullptr;
    }
    void Set(int id, InfoState s) { user.m_SData->FetterDatas[id] = s; }

    GameConfig g;
    UserControl user;
    SkillInfo skill;
    SkillLevelInfo level;
};

TEST_F(SkillValueTest, HeldBondsStrengthenTheSkill) {
    EXPECT_EQ(level.GetVal(skill), 2);  // no saved state: N
    Set(9010001, InfoState::N);
    Set(9010002, InfoState::N);
    EXPECT_EQ(level.GetVal(skill), 2);
    Set(9010001, InfoState::U);
    // Each held bond raises the base value of 2 by 2, so one gives 4 and two give 6.
    EXPECT_EQ(level.GetVal(skill), 4);
    Set(9010001, InfoState::B);
    EXPECT_EQ(level.GetVal(skill), 4);  // B counts as much as U
    Set(9010002, InfoState::U);
    EXPECT_EQ(level.GetVal(skill), 6);
}

TEST_F(SkillValueTest, BondsWithoutRowOrListAddNothing) {
    // 9010999 has no row in the bond table, so holding it adds nothing, and it does not stop the
    // bond after it from counting.
    skill.fetters = {9010999, 9010001};
    Set(9010999, InfoState::U);
    EXPECT_EQ(level.GetVal(skill), 2);
    Set(9010001, InfoState::U);
    EXPECT_EQ(level.GetVal(skill), 4);
    skill.fetters.clear();
    // This base value checks that a skill without bonds returns val untouched, with no rounding
    // added on the way.
    level.val = 0.1 * 30;
    EXPECT_EQ(level.GetVal(skill), 0.1 * 30);  // exactly val
    // The save record still holds 9010001 as U, so the unchanged result comes from the missing
    // player alone.
    UserControl::Instance = nullptr;           // no player state: no bonds
    skill.fetters = {9010001};
    EXPECT_EQ(level.GetVal(skill), 0.1 * 30);
}

TEST_F(SkillValueTest, ExampleSkill4010035AtLevel20) {
    // The hero table goes first because the skill rows take their names from it. The bond table
    // was already filled in SetUp.
    g.m_HeroConfig.Init();
    g.m_SkillConfig.Init();
    g.m_SkillLevelConfig.Init();
    const SkillInfo* s = g.m_SkillConfig.GetSkillInfos(4010035);
    const SkillLevelInfo* lv = g.m_SkillLevelConfig.GetSkillLevel(4010035, 20);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(lv, nullptr);
    // Level 20 gives 0.1 * 20 = 2. The two bonds set below belong to this skill's list of 9010001
    // to 9010007 and lift the value to 6, which the text shows without decimals.
    EXPECT_EQ(lv->GetVal(*s), 2);
    Set(9010001, InfoState::U);
    Set(9010002, InfoState::U);
    EXPECT_EQ(lv->GetVal(*s), 6);
    EXPECT_EQ(s->GetEffectDesc(lv->GetVal(*s)), "塞勒丝的攻击力+6% ");
}
