// The store tab on the real tables: which rows and buttons show before and after the first new
// world, prices and live texts, the per-world limits, the divine-skill reset, the elf burst and
// the fixed order of charging and granting.
#include "Controls/DungeonControl.h"
#include "View/StoreView.h"
#include "game/View/ItemViewFixture.h"

namespace {

const std::string kRows = "Canvas/BaseControl/StoreView/View/Scroll View/Viewport/Content/";

class StoreViewTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        dungeon_ = platform::Engine::Get().CreateObject("Dungeon")->AddComponent<DungeonControl>();
        Tick();
    }
    StoreView* Store() { return BaseControl::Instance->GetTabComponent<StoreView>(ViewType::StoreView); }
    void OpenTab() { BaseControl::Instance->Show(ViewType::StoreView); }
    static std::string Row(int id, const char* path) { return kRows + std::to_string(id) + "/" + path; }
    void Buy(int id) { Press(Row(id, "Buttons/ButtonBuy")); }

    DungeonControl* dungeon_ = nullptr;
};

TEST_F(StoreViewTest, RowsBeforeAndAfterTheFirstNewWorld) {
    Item(7010065).l = 0;
    OpenTab();
    EXPECT_EQ(Label("Canvas/BaseControl/StoreView/View/Title/Text"), "商店");
    // The small vault: only its video button, and its text.
    EXPECT_TRUE(Shown(Row(5010008, "Buttons/ButtonAD")));
    EXPECT_FALSE(Shown(Row(5010008, "Buttons/ButtonBuy")));
    EXPECT_EQ(Label(Row(5010008, "Desc")), "每日限制5次");
    EXPECT_TRUE(Shown(Row(5010008, "Desc")));
    EXPECT_EQ(Label(Row(5010008, "Desc2")), "获得金砖：10");
    for (int id : {5010001, 5010002, 5010003, 5010004}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Shown(Row(id, "")));
        EXPECT_TRUE(Shown(Row(id, "Buttons/ButtonBuy")));
        EXPECT_FALSE(Shown(Row(id, "Buttons/ButtonAD")));
        EXPECT_FALSE(Shown(Row(id, "Desc")));
    }
    for (int id : {5010005, 5010006, 5010007}) EXPECT_FALSE(Shown(Row(id, ""))) << id;
    EXPECT_EQ(Label(Row(5010001, "Buttons/ButtonBuy/Reward/Text")), "10");
    EXPECT_EQ(Label(Row(5010001, "Desc2")), "获得金币：10");
    EXPECT_EQ(Label(Row(5010003, "Buttons/ButtonBuy/Reward/Text")), "0");
    const std::string gift = Label(Row(5010004, "Desc2"));
    EXPECT_NE(gift.find("0 -> <color=#45FF00>40</color>"), std::string::npos) << gift;
    EXPECT_NE(gift.find("0% -> <color=#45FF00>5%</color>"), std::string::npos) << gift;

    Data().MagicArrayNum = 1;
    EXPECT_TRUE(Store()->Refresh());
    for (int id : {5010001, 5010002, 5010003, 5010004}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Shown(Row(id, "Buttons/ButtonAD")));
        EXPECT_TRUE(Shown(Row(id, "Desc")));
    }
    // Each second while open: the video buttons show today's count.
    Second();
    EXPECT_EQ(Label(Row(5010001, "Buttons/ButtonAD/Reward/Text")), "免费0/5");
    EXPECT_TRUE(Interactable(Row(5010001, "Buttons/ButtonAD")));

    // The gift entry goes once its item is at the top.
    Item(7010065).l = MaxLevel(7010065);
    Store()->Refresh();
    EXPECT_FALSE(Shown(Row(5010004, "")));
    EXPECT_TRUE(Shown(Row(5010003, "")));
}

TEST_F(StoreViewTest, CoinsFiveTimesAWorldAndNothingChargedForNoCoins) {
    Data().GoldenIngot = 60;
    OpenTab();
    const double coins = Data().GoldenCoin;
    for (int i = 0; i < 5; ++i) Buy(5010001);
    EXPECT_EQ(Data().GoldenCoin, coins + 50);
    EXPECT_EQ(Data().GoldenIngot, 10);
    EXPECT_EQ(Data().Store1, 5);
    EXPECT_TRUE(AlertTexts().empty());
    Buy(5010001);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"一次开启新世界，使用不能超过5次"});
    EXPECT_EQ(Data().GoldenIngot, 10);
    // The video purchase is not counted against the world.
    Store()->ADCallBackBuy5010001(CallbackType::Confirm, ADType::Store1);
    EXPECT_EQ(Data().GoldenCoin, coins + 60);
    Store()->ADCallBackBuy5010001(CallbackType::Cancel, ADType::Store1);
    EXPECT_EQ(Data().GoldenCoin, coins + 60);
    EXPECT_EQ(Data().Store1, 5);

    // No coins to give: no ingots taken, no count.
    Data().Store1 = 0;
    user_->m_CalcManager->m_ItemValue[EffectType::EP40] = -100;  // a bonus that cancels the coins
    ASSERT_EQ(tables_->Get5010001Coin(), 0);
    Buy(5010001);
    EXPECT_EQ(Data().GoldenIngot, 10);
    EXPECT_EQ(Data().Store1, 0);

    // Too few ingots.
    ClearAlerts();
    Data().GoldenIngot = 9;
    Buy(5010004);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"金砖不足"});
    EXPECT_EQ(Data().Store4, 0);
}

TEST_F(StoreViewTest, GiftAndElfPurchases) {
    Data().GoldenIngot = 100;
    Item(7010065).l = 0;
    OpenTab();
    Buy(5010004);
    EXPECT_EQ(Item(7010065).l, 1);
    EXPECT_EQ(Data().Store4, 1);
    EXPECT_EQ(Data().GoldenIngot, 90);
    Data().Store4 = 5;
    Buy(5010004);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"一次开启新世界，使用不能超过5次"});
    EXPECT_EQ(Item(7010065).l, 1);
    ClearAlerts();

    // During a burst the elf is refused and nothing is charged.
    dungeon_->m_AutoAddFlfTimer = 10;
    Buy(5010002);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"正在使用中"});
    EXPECT_EQ(Data().GoldenIngot, 90);
    EXPECT_EQ(Data().Store2, 0);
    dungeon_->m_AutoAddFlfTimer = 0;
    Buy(5010002);
    EXPECT_EQ(Data().GoldenIngot, 80);
    EXPECT_EQ(Data().Store2, 1);
    EXPECT_GT(dungeon_->m_AutoAddFlfTimer, 290);  // the burst runs
}

TEST_F(StoreViewTest, DivineSkillResetCostsFourAnIngotPerSetTimer) {
    Data().GoldenIngot = 10;
    Data().BuildingDatas[2020001].t = Now() + 100;
    Data().BuildingDatas[2020004].t = Now() - 100;  // ended, still set
    OpenTab();
    EXPECT_EQ(Label(Row(5010003, "Buttons/ButtonBuy/Reward/Text")), "8");
    Buy(5010003);
    EXPECT_EQ(Data().GoldenIngot, 2);
    EXPECT_EQ(Data().BuildingDatas[2020001].t, 0);
    EXPECT_EQ(Data().BuildingDatas[2020004].t, 0);
    EXPECT_EQ(Label(Row(5010003, "Buttons/ButtonBuy/Reward/Text")), "0");
    Buy(5010003);
    Store()->OnButtonAD5010003(5010003);  // nothing to reset: no video asked for either
    EXPECT_EQ(AlertTexts(), std::vector<std::string>(2, "没有可恢复神技"));
    Data().BuildingDatas[2020002].t = Now() + 5;
    ClearAlerts();
    Store()->Refresh();
    Buy(5010003);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"金砖不足"});
    EXPECT_EQ(Data().BuildingDatas[2020002].t, Now() + 5);
}

}  // namespace
