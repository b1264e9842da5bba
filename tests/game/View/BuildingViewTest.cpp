// The building tab on the real layouts: rows filled from the tables, batch level-ups that stop at
// the coins or the top, the red dot and every row's button each second, the multiplier.
#include <cmath>
#include <limits>

#include "Configs/GameConfig.h"
#include "game/View/HeroViewFixture.h"

namespace {

class BuildingViewTest : public HeroViewFixture {
protected:
    BuildingData& Building(int id) { return D().BuildingDatas[id]; }
    void Open() {
        BuildMain();
        BaseControl::Instance->Show(ViewType::BuildingView);
    }
    static std::string Row(int id, const char* part) {
        return kBuildingRows + std::to_string(id) + "/" + part;
    }
};

TEST_F(BuildingViewTest, RowsShowLevelEffectPriceAndUnlock) {
    Open();
    ASSERT_EQ(buildings->m_Items.size(), 12u);
    EXPECT_FALSE(Shown(kBuildingRows + "Item"));
    EXPECT_EQ(Label(Row(2010001, "Name")), "勇者召唤");
    EXPECT_EQ(Label(Row(2010001, "Lv/Text")), "Lv.0");
    EXPECT_EQ(Label(Row(2010001, "Desc1")), "增加勇者同时存在的人数上限。");
    EXPECT_EQ(Label(Row(2010001, "Button/Reward/Text")), "1K");
    // A locked building shows its condition and cannot be bought.
    D().GoldenCoin = 1e12;
    buildings->SetDatas();
    EXPECT_EQ(Label(Row(2010003, "Ulock")), "勇者50级");
    EXPECT_TRUE(Find(Row(2010003, "Ulock"))->GetComponent<platform::Text>()->enabled());
    EXPECT_FALSE(Interactable(Row(2010003, "Button")));
    EXPECT_FALSE(Find(Row(2010001, "Ulock"))->GetComponent<platform::Text>()->enabled());
    EXPECT_TRUE(Interactable(Row(2010001, "Button")));
}

TEST_F(BuildingViewTest, BatchesBuyTheWholeMultiplierUntilCoinsOrTheTopRunOut) {
    const int top = GameConfig::Instance->m_BuildingLevelConfig.GetMaxLevel(2010008);
    struct Case {
        const char* what;
        int id, hot, from;
        double coins;
        int to;
        std::vector<std::string> alerts;
        std::string price;  // on the button afterwards; "" when hidden
    } cases[] = {
        {"x10, coins for ten", 2010008, 10, 0, 18310545000, 10, {}, "73.24B"},
        {"x10, coins for three", 2010008, 10, 0, 232500, 3, {"金币不足"}, ""},
        {"x1", 2010008, 1, 0, 232500, 1, {}, ""},
        {"MAX two below the top", 2010008, 99999, top - 2, 1e300, top, {"已经升级到最大等级"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        SetUp();
        Building(c.id).l = c.from;
        D().GoldenCoin = c.coins;
        D().SBHM = c.hot;
        Open();
        Press(Row(c.id, "Button"));
        Tick();
        EXPECT_EQ(Building(c.id).l, c.to);
        EXPECT_EQ(AlertTexts(), c.alerts);
        EXPECT_EQ(Label(Row(c.id, "Lv/Text")), "Lv." + std::to_string(c.to));
        if (!c.price.empty()) {
            EXPECT_EQ(Label(Row(c.id, "Button/Reward/Text")), c.price);
        }
        EXPECT_EQ(Shown(Row(c.id, "Button")), c.to < top);
    }
}

TEST_F(BuildingViewTest, ALevelIsRaisedOnlyWhenItIsPaidFor) {
    // A balance the spend refuses (not a finite number) buys nothing, though it is not below
    // the price.
    for (double coins : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(coins);
        Clean();
        SetUp();
        D().GoldenCoin = coins;
        D().SBHM = 10;
        Open();
        buildings->OnLvUpButton(2010001);
        EXPECT_EQ(Building(2010001).l, 0);
    }
}

TEST_F(BuildingViewTest, EveryRowIsAskedEachSecondAndTheDotFollowsTheCoins) {
    Open();
    for (double coins : {999.0, 1000.0, 999.0}) {
        D().GoldenCoin = coins;
        Second();
        EXPECT_EQ(Dot("ButtonBuilding"), coins >= 1000) << coins;
    }
    // Rows after the first affordable one are refreshed too.
    D().GoldenCoin = 1e5;
    Find(Row(2010008, "Button"))->GetComponent<platform::Button>()->interactable = false;
    Second();
    EXPECT_TRUE(Dot("ButtonBuilding"));
    EXPECT_TRUE(Interactable(Row(2010001, "Button")));
    EXPECT_TRUE(Interactable(Row(2010008, "Button")));
    // And the dot goes out once nothing is affordable.
    D().GoldenCoin = 0;
    Second();
    EXPECT_FALSE(Dot("ButtonBuilding"));
    EXPECT_FALSE(Interactable(Row(2010008, "Button")));
}

TEST_F(BuildingViewTest, TheMultiplierGoesRoundAndADamagedValueStartsAgain) {
    for (int stored : {1, 0, 5}) {
        SCOPED_TRACE(stored);
        Clean();
        SetUp();
        D().SBHM = stored;
        Open();
        std::vector<std::string> labels;
        for (int i = 0; i < 3; ++i) {
            Press("Canvas/BaseControl/BuildingView/View/Button");
            labels.push_back(Label("Canvas/BaseControl/BuildingView/View/Button/Text"));
        }
        if (stored == 1)
            EXPECT_EQ(labels, (std::vector<std::string>{"x10", "MAX", "x1"}));
        else
            EXPECT_EQ(labels, (std::vector<std::string>{"x1", "x10", "MAX"}));
    }
}

TEST_F(BuildingViewTest, AFruitLevelAsksForADelayedRecalculation) {
    D().GoldenCoin = 1e6;
    Open();
    // The record's player hub is not on an object here, so the delayed run is seen as pending.
    const int before = user_->m_PendingCalc;
    Press(Row(2010005, "Button"));
    EXPECT_EQ(Building(2010005).l, 1);
    EXPECT_GT(user_->m_PendingCalc, before);
}

}  // namespace
