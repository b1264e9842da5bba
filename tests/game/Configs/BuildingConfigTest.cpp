// The building table: rows in panel order with their texts, the current and next level of the
// player's record, the buy check with its button and label, and the divine-skill timer.
#include <gtest/gtest.h>

#include <memory>

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// Filled tables and a fresh player record with every building at level 0 and the warrior's
// record, as the save repair leaves them.
class BuildingPanel : public ::testing::Test {
protected:
    // The building table reaches the level rows and the player's record through the two Instance
    // pointers, so both must be set before a test calls its lookups or the buy check. The records
    // are made from the filled building table, which is why its Init comes before the loop.
    void SetUp() override {
        GameConfig::Instance = &config;
        config.m_BuildingConfig.Init();
        config.m_BuildingLevelConfig.Init();
        user.m_SData = std::make_unique<SavedData>();
        UserControl::Instance = &user;
        for (const auto& [id, info] : config.m_BuildingConfig.GetBuildingInfo())
            data().BuildingDatas[id] = BuildingData();
        data().HeroDatas[1010000].l = 1;
    }
    // The pointers lead to members of this fixture, so they are cleared before those members are
    // destroyed and no later test can follow them.
    void TearDown() override {
        UserControl::Instance = nullptr;
        GameConfig::Instance = nullptr;
    }
    // Valid only after SetUp has created the saved data.
    SavedData& data() { return *user.m_SData; }
    const BuildingConfig& table() { return config.m_BuildingConfig; }

    // Held by value: gtest builds a new fixture for each test, so records changed by one test do
    // not reach the next.
    GameConfig config;
    UserControl user;
};

}  // namespace

TEST(BuildingConfig, TwelveRowsInPanelOrderWithTheirTexts) {
    BuildingConfig t;
    t.Init();
    // The order is not by id: 2010008 stands second, before 2010003. The container therefore has
    // to keep the order in which rows were added; a map sorted by id would fail here.
    const int order[] = {2010001, 2010008, 2010003, 2010004, 2010005, 2010006,
                         2010007, 2020001, 2020002, 2020003, 2020004, 2020005};
    // Must stop the test on a mismatch, because the loop below indexes the array once for each
    // table row.
    ASSERT_EQ(t.GetBuildingInfo().size(), std::size(order));
    size_t i = 0;
    for (const auto& [id, info] : t.GetBuildingInfo()) {
        EXPECT_EQ(id, order[i++]);
        EXPECT_EQ(info.id, id);
        EXPECT_EQ(info.sprite, nullptr);  // no art is shipped for buildings
    }
    struct Row {
        int id;
        const char* name;
        const char* desc;
        const char* ulock;
    };
    const Row rows[] = {
        {2010001, "勇者召唤", "增加勇者同时存在的人数上限。", ""},
        {2010003, "咸鱼之王", "增加点击召唤咸鱼之王的几率。", "勇者50级"},
        {2010006, "深渊魔晶", "增加勇者和士兵的生命值和攻击力，每级提升10%。", "解锁迅捷果实"},
        {2010007, "战阵结晶", "根据全部士兵的攻击力增加勇者的攻击力，每级提升1%。", "解锁深渊魔晶"},
        {2020002, "疾焰之烛", "一定时间内，增加勇士和士兵的移动速度。", "勇者40级以上"},
        {2020005, "镐王召唤", "一定时间内，召唤大量镐王。攻击力与勇者相同，\n但生命值固定为1点。",
         "勇者400级以上"},
    };
    for (const Row& r : rows) {
        const BuildingInfo* info = t.GetBuildingInfo(r.id);
        ASSERT_NE(info, nullptr) << r.id;
        EXPECT_EQ(info->GetName(), r.name);
        EXPECT_EQ(info->GetDesc(), r.desc);
        EXPECT_EQ(info->GetUlockDesc(), r.ulock);
    }
    // 2010002 is a gap in the numbering, and an id without a row gives null.
    EXPECT_EQ(t.GetBuildingInfo(2010002), nullptr);
}

// GetDesc3 takes the current and the next value and colours the next one, GetDesc4 colours a
// single value, and GetMaxLvDesc shows a single value without colour.
TEST(BuildingConfig, ValueTextsFormatTheirNumbers) {
    BuildingConfig t;
    t.Init();
    EXPECT_EQ(t.GetBuildingInfo(2010001)->GetMaxLvDesc(51), "勇者上限 51");
    EXPECT_EQ(t.GetBuildingInfo(2010001)->GetDesc3(5, 7), "勇者上限 5-><color=#45FF00>7</color>");
    // The percentage is rounded to two decimals, so 7.4 is padded to 7.40 and the stored
    // 7.49999999999999 reads 7.50.
    EXPECT_EQ(t.GetBuildingInfo(2010003)->GetDesc3(7.4, 7.49999999999999),
              "出现几率 7.40%-><color=#45FF00>7.50%</color>");
    // One pair of numbers fills both the health and the attack part.
    EXPECT_EQ(t.GetBuildingInfo(2010006)->GetDesc3(10, 20),
              "生命值 10%-><color=#45FF00>20%</color>攻击力 10%-><color=#45FF00>20%</color>");
    // This text switches to exponent form for large values: 2000 becomes 2E+03, while 10 and 20
    // above stay plain.
    EXPECT_EQ(t.GetBuildingInfo(2010006)->GetMaxLvDesc(2000), "生命值 2E+03%攻击力 2E+03%");
    EXPECT_EQ(t.GetBuildingInfo(2020005)->GetDesc4(100), "召唤数量 <color=#45FF00>100 人</color>");
    EXPECT_EQ(t.GetBuildingInfo(2010007)->GetMaxLvDesc(151), "增加 151%");
    EXPECT_EQ(t.GetBuildingInfo(2010007)->GetDesc4(2), "增加几率 <color=#45FF00>2%</color>");
}

TEST_F(BuildingPanel, CurrentAndNextLevelFollowTheRecord) {
    // The row of level n holds the value at that level and the price of reaching it. At level 3
    // the value is 11, and the upgrade to 13 costs the 4120000 found in the row of level 4.
    data().BuildingDatas[2010001].l = 3;
    ASSERT_NE(table().GetCurrentLevel(2010001), nullptr);
    EXPECT_EQ(table().GetCurrentLevel(2010001)->val, 11);
    EXPECT_EQ(table().GetNextLevel(2010001)->val, 13);
    EXPECT_EQ(table().GetNextLevel(2010001)->coin, 4120000);

    // 23 is the last level. The level table answers an absent level with its level 0 row, so
    // GetNextLevel must recognise the top by itself to give null here.
    data().BuildingDatas[2010001].l = 23;
    EXPECT_EQ(table().GetCurrentLevel(2010001)->val, 51);
    EXPECT_EQ(table().GetNextLevel(2010001), nullptr);

    // A missing record is not treated as level 0: both lookups give null.
    data().BuildingDatas.erase(2010008);
    EXPECT_EQ(table().GetCurrentLevel(2010008), nullptr);
    EXPECT_EQ(table().GetNextLevel(2010008), nullptr);
    data().BuildingDatas[2010002] = BuildingData();  // a record without a table row
    EXPECT_EQ(table().GetCurrentLevel(2010002), nullptr);
    EXPECT_EQ(table().GetNextLevel(2010002), nullptr);
}

TEST_F(BuildingPanel, BuyCheckDecidesButtonAndLabel) {
    // Each case sets the building's own level, the warrior's level, the level of 2010005 and the
    // coins, which are the inputs the check depends on here.
    struct Case {
        const char* what;
        int id;
        int level;
        int warrior;
        int level2010005;
        double coins;
        BuildingValueState expect;  // ret, touched, interactable, labelShown
    };
    // The check runs in stages. At the maximum it leaves button and label untouched; an unmet
    // condition disables the button and shows the label; a met condition hides the label and
    // leaves the coins to decide. Limits are inclusive: warrior level 50 and exactly 500000 coins
    // are enough for 2010003. The 1e300 coins rule out a shortage of money as the reason for a
    // refusal.
    const Case cases[] = {
        {"at the maximum", 2010001, 23, 1, 0, 1e300, {false, false, false, false}},
        {"no condition, coins short", 2010008, 0, 1, 0, 7499, {false, true, false, false}},
        {"no condition, coins equal", 2010008, 0, 1, 0, 7500, {true, true, true, false}},
        {"warrior below 50", 2010003, 0, 49, 0, 1e300, {false, true, false, true}},
        {"warrior 50, coins short", 2010003, 0, 50, 0, 499999, {false, true, false, false}},
        {"warrior 50, coins equal", 2010003, 0, 50, 0, 500000, {true, true, true, false}},
        {"2010005 not bought", 2010006, 0, 1000, 0, 1e300, {false, true, false, true}},
        {"2010005 bought", 2010006, 0, 1, 1, 80000, {true, true, true, false}},
        {"divine skill below warrior 400", 2020005, 0, 399, 0, 1e300, {false, true, false, true}},
        {"divine skill at warrior 400", 2020005, 5, 400, 0, 1e300, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        data().BuildingDatas[c.id].l = c.level;
        data().BuildingDatas[2010005].l = c.level2010005;
        data().HeroDatas[1010000].l = c.warrior;
        data().GoldenCoin = c.coins;
        const BuildingValueState s = table().CheckBuildingValue(c.id);
        EXPECT_EQ(s.ret, c.expect.ret) << c.what;
        EXPECT_EQ(s.touched, c.expect.touched) << c.what;
        EXPECT_EQ(s.interactable, c.expect.interactable) << c.what;
        EXPECT_EQ(s.labelShown, c.expect.labelShown) << c.what;
        // Returns the building to level 0, so a level such as the 23 of the first case does not
        // carry over into later ones.
        data().BuildingDatas[c.id].l = 0;
    }
}

TEST_F(BuildingPanel, BuyCheckSetsButtonAndLabelOnlyWhenItGetsThatFar) {
    // The check is handed the game object and finds the Button component on it, whereas the label
    // is passed as the component itself.
    platform::GameObject button("Button");
    platform::Button* b = button.AddComponent<platform::Button>();
    platform::Text labelText;
    platform::Text* label = &labelText;

    // One level short of the condition: the button goes off and the label comes on. The second
    // call below must reverse both, so each is written in either direction.
    data().HeroDatas[1010000].l = 49;
    EXPECT_FALSE(table().GetBuildingValue(2010003, &button, label));
    EXPECT_FALSE(b->interactable);
    EXPECT_TRUE(label->enabled());

    data().HeroDatas[1010000].l = 50;
    data().GoldenCoin = 500000;
    EXPECT_TRUE(table().GetBuildingValue(2010003, &button, label));
    EXPECT_TRUE(b->interactable);
    EXPECT_FALSE(label->enabled());

    // At the maximum, without a record entry or for an unknown id nothing is touched.
    data().BuildingDatas[2010001].l = 23;
    data().BuildingDatas.erase(2010008);
    // The button is on and the label off from the successful call before. The state for these ids
    // has interactable false, so writing it out despite touched being false would switch the
    // button off and show up here.
    for (int id : {2010001, 2010008, 2010002}) {
        EXPECT_FALSE(table().GetBuildingValue(id, &button, label)) << id;
        EXPECT_TRUE(b->interactable);
        EXPECT_FALSE(label->enabled());
    }

    // Null objects are skipped.
    EXPECT_TRUE(table().GetBuildingValue(2010003, nullptr, nullptr));
}

// Without a UserControl the record cannot be read, and the lookup gives null and the check false
// instead of following the null pointer.
TEST_F(BuildingPanel, NoPlayerStateMeansNothingToBuy) {
    UserControl::Instance = nullptr;
    EXPECT_EQ(table().GetCurrentLevel(2010001), nullptr);
    EXPECT_FALSE(table().GetBuildingValue(2010001, nullptr, nullptr));
}

TEST_F(BuildingPanel, DivineSkillRunsUntilItsEndTime) {
    BuildingData& skill = data().BuildingDatas[2020001];
    // Read the clock twice around each check so a second turning over cannot fool the test.
    for (int tries = 0; tries < 5; ++tries) {
        // A skill runs while the current time is strictly before t2. With the clock at 1000, an
        // end time of 1000 is already over and 1001 is still running.
        const int64_t now = user.GetTime();
        skill.t2 = now;
        const bool atEnd = skill.CheckSkill();
        skill.t2 = now + 1;
        const bool before = skill.CheckSkill();
        // Compares only when the clock stood still through both checks; otherwise the round is
        // repeated with a new time, up to five rounds.
        if (user.GetTime() != now) continue;
        EXPECT_FALSE(atEnd);
        EXPECT_TRUE(before);
        break;
    }
    // A zero end time, as for a skill that is not running, lies before the present and counts as
    // ended.
    skill.t2 = 0;
    EXPECT_FALSE(skill.CheckSkill());
}
