// The achievement table: categories and rows in panel order, the stated rows, lookups by
// position and id, the counters behind each category and the red-dot check.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"

namespace {

// Checks one shared achievement table, built on first use and kept for the whole run, against
// expected rows and against player records set up per test. The lookups by position and id need
// the table alone. Counters and the red-dot check are static or const and read the player through
// UserControl::Instance, so tests that use them install a record first. An entry whose T is E
// counts as claimed; other values leave it open.
const AchievementConfig& Table() {
    static AchievementConfig* t = [] {
        auto* c = new AchievementConfig();
        c->Init();
        return c;
    }();
    return *t;
}

// A player record whose achievement entries are made as the save repair makes them.
class AchievementState : public ::testing::Test {
protected:
    // Each entry starts with its row's own reward type, which marks it as not yet claimed.
    void SetUp() override {
        user.m_SData = std::make_unique<SavedData>();
        UserControl::Instance = &user;
        for (const auto& [type, rows] : Table().GetAch())
            for (const auto& [id, row] : rows) data().AchievementDatas[type][id].T = row.rewardType;
    }
    // The pointer refers to this fixture's member, and other tests rely on finding no player.
    void TearDown() override { UserControl::Instance = nullptr; }
    SavedData& data() { return *user.m_SData; }
    void Claim(UnlockType type, int id) { data().AchievementDatas[type][id].T = RewardType::E; }

    UserControl user;
};

}  // namespace

// The order is that of insertion, not of ids: the kill rows from 8010024 come before the coin rows
// from 8010006. Panels address rows by position, so moving a category or a row shifts the
// positions after it.
TEST(AchievementConfig, CategoriesAndRowsInPanelOrder) {
    struct Category {
        UnlockType type;
        std::vector<int> ids;
    };
    const Category expect[] = {
        {UnlockType::LoginDayCount, {8010001, 8010002, 8010003, 8010004, 8010005}},
        {UnlockType::HkillNum, {8010024, 8010025, 8010026, 8010027, 8010028, 8010029}},
        {UnlockType::HGoldenCoin,
         {8010006, 8010007, 8010008, 8010009, 8010010, 8010011, 8010012, 8010013, 8010014, 8010015}},
        {UnlockType::HMaxLayer,
         {8010016, 8010017, 8010018, 8010019, 8010020, 8010021, 8010022, 8010023, 8010041, 8010048, 8010049}},
        {UnlockType::ItemNum, {8010030, 8010031, 8010032, 8010033, 8010034}},
        {UnlockType::ChestNum, {8010035, 8010036, 8010037, 8010038, 8010039, 8010040}},
        {UnlockType::NewTaskNum, {8010042, 8010043, 8010044, 8010045, 8010046, 8010047}},
    };
    const AchievementConfig& t = Table();
    // Must hold before the loop, which indexes expect by the position in the table.
    ASSERT_EQ(t.GetAch().size(), std::size(expect));
    size_t i = 0;
    std::vector<int> all;
    for (const auto& [type, rows] : t.GetAch()) {
        EXPECT_EQ(type, expect[i].type);
        EXPECT_EQ(t.GetAchTypeByIdx(static_cast<int>(i)), expect[i].type);
        std::vector<int> ids;
        for (const auto& [id, row] : rows) {
            ids.push_back(id);
            EXPECT_EQ(row.unlockType, type);
            EXPECT_EQ(row.primary1, 0);
            EXPECT_TRUE(row.desc.empty());
        }
        EXPECT_EQ(ids, expect[i].ids);
        // Collects the ids across categories in order, for comparison with the flat index below.
        all.insert(all.end(), ids.begin(), ids.end());
        ++i;
    }
    EXPECT_EQ(t.GetCount(), 49);
    ASSERT_EQ(all.size(), 49u);
    // The flat index runs on from one category into the next: positions 0 to 4 are the login rows
    // and 5 is 8010024, the first kill row.
    for (int k = 0; k < 49; ++k) {
        ASSERT_NE(t.GetAchByIdx(k), nullptr);
        EXPECT_EQ(t.GetAchByIdx(k)->id, all[k]);
    }
}

// Positions outside the table and unknown ids give Empty or null, so callers have to test the
// result. The last valid positions are 6 for categories and 48 for rows.
TEST(AchievementConfig, PositionAndIdLookups) {
    const AchievementConfig& t = Table();
    EXPECT_EQ(t.GetAchTypeByIdx(0), UnlockType::LoginDayCount);
    EXPECT_EQ(t.GetAchTypeByIdx(6), UnlockType::NewTaskNum);
    EXPECT_EQ(t.GetAchTypeByIdx(7), UnlockType::Empty);
    EXPECT_EQ(t.GetAchTypeByIdx(-1), UnlockType::Empty);
    EXPECT_EQ(t.GetAchTypeByID(8010041), UnlockType::HMaxLayer);
    EXPECT_EQ(t.GetAchTypeByID(8010050), UnlockType::Empty);
    EXPECT_EQ(t.GetAchByIdx(49), nullptr);
    EXPECT_EQ(t.GetAchByIdx(-1), nullptr);
    EXPECT_EQ(t.GetAchievementInfos(UnlockType::Empty), nullptr);
    // The id exists, but in another category; the lookup does not search beyond the one it is
    // given.
    EXPECT_EQ(t.GetAchievementInfosByID(UnlockType::HkillNum, 8010001), nullptr);
    EXPECT_EQ(t.GetAchievementInfosByID(UnlockType::Empty, 8010001), nullptr);
    ASSERT_NE(t.GetAchievementInfos(UnlockType::ItemNum), nullptr);
    EXPECT_EQ(t.GetAchievementInfos(UnlockType::ItemNum)->size(), 5u);
}

// Samples from each category. The floor is set for the rows with reward C and is 0 for the others
// here. It is separate from the target: 8010049 asks for layer 1200 and its reward has floor 1000.
TEST(AchievementConfig, StatedRows) {
    struct Row {
        int id;
        UnlockType type;
        const char* name;
        double target;
        RewardType reward;
        int floor;
        int amount;
    };
    const Row rows[] = {
        {8010001, UnlockType::LoginDayCount, "初探深渊", 3, RewardType::C, 300, 1},
        {8010002, UnlockType::LoginDayCount, "七日之约", 7, RewardType::GI, 0, 10},
        {8010024, UnlockType::HkillNum, "史莱姆新手礼包", 100, RewardType::R, 0, 2},
        {8010007, UnlockType::HGoldenCoin, "史莱姆的零钱罐", 1e20, RewardType::GC, 0, 200},
        {8010008, UnlockType::HGoldenCoin, "骷髅会计的认可", 1e30, RewardType::GC, 0, 300},
        {8010015, UnlockType::HGoldenCoin, "虚空黑洞钱包", 1e100, RewardType::GC, 0, 1000},
        {8010021, UnlockType::HMaxLayer, "亡灵996打工人", 700, RewardType::C, 700, 2},
        {8010049, UnlockType::HMaxLayer, "天梯行者", 1200, RewardType::C, 1000, 3},
        {8010031, UnlockType::ItemNum, "白银鉴宝师", 20, RewardType::GI, 0, 10},
        {8010040, UnlockType::ChestNum, "地灵龛征服者", 5000, RewardType::GI, 0, 10},
        {8010047, UnlockType::NewTaskNum, "时限征服者", 120, RewardType::C, 800, 1},
    };
    for (const Row& r : rows) {
        const AchievementInfo* a = Table().GetAchievementInfosByID(r.type, r.id);
        ASSERT_NE(a, nullptr) << r.id;
        EXPECT_EQ(a->GetName(), r.name);
        EXPECT_EQ(a->primary2, r.target) << r.id;
        EXPECT_EQ(a->rewardType, r.reward) << r.id;
        EXPECT_EQ(a->rewardLv, r.floor) << r.id;
        EXPECT_EQ(a->value, r.amount) << r.id;
    }
}

// The texts are put together on request from the row's target and, for chests, the floor of the
// reward. The pointer is cleared first because the expected coin text depends on there being no
// player.
TEST(AchievementConfig, GoalTextsFormatTheTarget) {
    UserControl::Instance = nullptr;
    const AchievementConfig& t = Table();
    EXPECT_EQ(t.GetAchievementInfosByID(UnlockType::LoginDayCount, 8010001)->GetDesc2(),
              "累计登录3天。感谢您体验我们的游戏！");
    EXPECT_EQ(t.GetAchievementInfosByID(UnlockType::NewTaskNum, 8010042)->GetDesc2(),
              "通过全部试炼1次。奖励300层宝箱。");
    // Before the player state exists the formatter uses scientific notation.
    EXPECT_EQ(t.GetAchievementInfosByID(UnlockType::HGoldenCoin, 8010008)->GetDesc2(),
              "累计获得1E+30个金币。");
}

// The text is built anew on each call, so the same row follows a change of the setting: 1E+30
// reads 1No in units and 1E+30 after the switch.
TEST_F(AchievementState, GoalTextInUnitNotation) {
    GameConfig config;
    // Points at a local object, so it has to be cleared before the test ends.
    GameConfig::Instance = &config;
    config.m_NumberSystemConfig.Init();
    const AchievementInfo* a = Table().GetAchievementInfosByID(UnlockType::HGoldenCoin, 8010008);
    EXPECT_EQ(a->GetDesc2(), "累计获得1No个金币。");
    data().SNumericalUnits = 1;
    EXPECT_EQ(a->GetDesc2(), "累计获得1E+30个金币。");
    GameConfig::Instance = nullptr;
}

// Most counters are a plain field of the record. ItemNum is counted from the item entries, where
// those with l at 0 are left out: levels 3, 0 and 1 give 2. Empty has no counter and gives 0.
TEST_F(AchievementState, CountersOfTheCategories) {
    data().LoginDayCount = 4;
    data().HGoldenCoin = 2.5e31;
    data().HMaxLayer = 321;
    data().HkillNum = 100;
    data().ChestNum = 7;
    data().NewTaskNum = 2;
    data().ItemDatas[7010001].l = 3;
    data().ItemDatas[7010002].l = 0;
    data().ItemDatas[7010003].l = 1;
    struct Row {
        UnlockType type;
        double value;
    };
    const Row rows[] = {{UnlockType::LoginDayCount, 4}, {UnlockType::HGoldenCoin, 2.5e31},
                        {UnlockType::HMaxLayer, 321},   {UnlockType::HkillNum, 100},
                        {UnlockType::ItemNum, 2},       {UnlockType::ChestNum, 7},
                        {UnlockType::NewTaskNum, 2},    {UnlockType::Empty, 0}};
    for (const Row& r : rows) EXPECT_EQ(AchievementConfig::GetUnlockTypeValue(r.type), r.value);

    // Reaching the target exactly is enough: 100 kills meet 100 but not 101.
    EXPECT_TRUE(AchievementConfig::SwitchUnlockType(UnlockType::HkillNum, 0, 100));
    EXPECT_FALSE(AchievementConfig::SwitchUnlockType(UnlockType::HkillNum, 0, 101));
    // Without a condition there is nothing to fail, however large the target.
    EXPECT_TRUE(AchievementConfig::SwitchUnlockType(UnlockType::Empty, 0, 1e300));
    // The middle argument is not a lower limit: 1e300 is far above the 2.5e31 coins held, and the
    // check still passes on the target of 1e30.
    EXPECT_TRUE(AchievementConfig::SwitchUnlockType(UnlockType::HGoldenCoin, 1e300, 1e30));
}

// In each category the check stops at the first row that is still open and compares just that one
// with its counter. One category that qualifies is enough for the dot. The steps below build on
// each other, so their order matters.
TEST_F(AchievementState, RedDotLooksAtTheFirstUnclaimedRowOfEachCategory) {
    // A fresh record with 3 days logged in: 8010001 is met.
    data().LoginDayCount = 3;
    EXPECT_TRUE(Table().CheckAchievementUnlock());

    // 8010001 claimed, 5 days: 8010002 needs 7, and nothing else is met.
    Claim(UnlockType::LoginDayCount, 8010001);
    data().LoginDayCount = 5;
    EXPECT_FALSE(Table().CheckAchievementUnlock());

    // A later row of a category does not count while an earlier one is open: 8010025 needs
    // 1000 kills but 8010024 (100) is still unclaimed and met.
    data().HkillNum = 100;
    EXPECT_TRUE(Table().CheckAchievementUnlock());
    Claim(UnlockType::HkillNum, 8010024);
    // With 8010024 claimed the next open kill row needs 1000, and 100 kills do not reach it.
    EXPECT_FALSE(Table().CheckAchievementUnlock());

    // A later category decides when the earlier ones do not qualify.
    data().NewTaskNum = 1;
    EXPECT_TRUE(Table().CheckAchievementUnlock());
}

// With all five login rows claimed no open row is left to compare, so even a counter far above the
// targets must not light the dot.
TEST_F(AchievementState, AFullyClaimedCategoryNeverQualifies) {
    for (int id : {8010001, 8010002, 8010003, 8010004, 8010005}) Claim(UnlockType::LoginDayCount, id);
    data().LoginDayCount = 1000;
    EXPECT_FALSE(Table().CheckAchievementUnlock());
}

// A record may lack entries for rows of the table. Such a row is treated as open and can light the
// dot, here through the layer counter at 200. With no player at all the check answers false and
// the counters 0, so both can be called before the player state exists.
TEST_F(AchievementState, MissingEntriesCountAsUnclaimedAndNoStateAsNothing) {
    data().AchievementDatas.clear();
    data().HMaxLayer = 200;
    EXPECT_TRUE(Table().CheckAchievementUnlock());
    UserControl::Instance = nullptr;
    EXPECT_FALSE(Table().CheckAchievementUnlock());
    EXPECT_EQ(AchievementConfig::GetUnlockTypeValue(UnlockType::HMaxLayer), 0);
}
