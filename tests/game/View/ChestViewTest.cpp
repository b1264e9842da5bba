// The chest window on the real tables: the count and the cells, openings with and without a
// video, the substitute for a maxed item, the refusals and a chest of an unknown item.
#include "View/ChestView.h"
#include "game/View/ItemViewFixture.h"

namespace {

const std::string kWin = "PopupCanvas/UIControl/ChestView(Clone)/";

class ChestViewTest : public PanelFixture {
protected:
    ChestView* Open() {
        UIControl::Instance->ShowView(ViewType::ChestView);
        platform::GameObject* w = Find("PopupCanvas/UIControl/ChestView(Clone)");
        return w ? w->GetComponent<ChestView>() : nullptr;
    }
};

TEST_F(ChestViewTest, CountCellsAndOpenings) {
    Item(7010004).l = 10;
    Data().Chests = {7010004, 7010004};
    ChestView* chest = Open();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(Label(kWin + "Title/Text"), "宝箱");
    EXPECT_EQ(Label(kWin + "Num/Text"), "宝箱数量2个");
    EXPECT_EQ(chest->m_Items.size(), 73u);
    EXPECT_EQ(Label(kWin + "Grid/7010004/Lv/Text"), "Lv.10");
    EXPECT_EQ(Label(kWin + "Grid/7010006/Lv/Text"), "Lv.0");
    EXPECT_FALSE(Shown(kWin + "Grid/Item"));

    Press(kWin + "Buttons/Button");
    EXPECT_EQ(Item(7010004).l, 11);
    EXPECT_EQ(Label(kWin + "Num/Text"), "宝箱数量1个");
    chest->OpenChest(ADType::OpenChest);  // a watched video: two levels
    EXPECT_EQ(Item(7010004).l, 13);
    EXPECT_EQ(Label(kWin + "Grid/7010004/Lv/Text"), "Lv.13");
    EXPECT_EQ(Label(kWin + "Num/Text"), "宝箱数量0个");
    EXPECT_GE(Data().NoviceStep[TaskType::S10].v, 1);  // the tutorial step of opening a chest

    // Empty queue: both buttons and a direct call refuse, nothing changes.
    for (const char* b : {"Buttons/Button", "Buttons/ButtonAD"}) Press(kWin + b);
    chest->OpenChest(ADType::Empty);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>(3, "宝箱数量不足"));
    EXPECT_EQ(Item(7010004).l, 13);

    // A cell opens the codex.
    Press(kWin + "Grid/7010004");
    EXPECT_TRUE(Shown("PopupCanvas/UIControl/ItemListView(Clone)"));
    EXPECT_FALSE(Shown("PopupCanvas/UIControl/ChestView(Clone)"));
}

TEST_F(ChestViewTest, AMaxedItemGivesItsSubstitute) {
    Item(7010039).l = MaxLevel(7010039);
    Item(7010001).l = 3;
    Data().Chests = {7010039, 7010039, 7010039};
    ChestView* chest = Open();
    ASSERT_NE(chest, nullptr);
    random_->ints = {38};  // 7010001's band of the substitute table
    chest->OpenChest(ADType::Empty);
    EXPECT_EQ(Item(7010001).l, 4);
    random_->ints = {38};
    chest->OpenChest(ADType::OpenChest);
    EXPECT_EQ(Item(7010001).l, 6);
    EXPECT_EQ(Item(7010039).l, MaxLevel(7010039));
    EXPECT_EQ(user_->GetChestCount(), 1);
}

TEST_F(ChestViewTest, AChestOfAnUnknownItemIsDroppedSoTheQueueMovesOn) {
    Item(7010004).l = 1;
    Data().Chests = {424242, 7010004};
    ChestView* chest = Open();
    ASSERT_NE(chest, nullptr);
    chest->OpenChest(ADType::Empty);
    EXPECT_EQ(Data().Chests, std::vector<int>{7010004});
    EXPECT_EQ(Item(7010004).l, 1);
    EXPECT_EQ(Label(kWin + "Num/Text"), "宝箱数量1个");
    chest->OpenChest(ADType::Empty);
    EXPECT_TRUE(Data().Chests.empty());
    EXPECT_EQ(Item(7010004).l, 2);
}

TEST_F(ChestViewTest, TheVideoButtonRefusesOnceTodaysVideosAreUsed) {
    Data().Chests = {7010004};
    ChestView* chest = Open();
    ASSERT_NE(chest, nullptr);
    ADInfo* ad = user_->GetADTypeDic(ADType::OpenChest);
    ASSERT_NE(ad, nullptr);
    ad->c = ad->m;
    Press(kWin + "Buttons/ButtonAD");
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"今日已经大于5次"});
    // Each second the button shows today's count and greys out.
    Second();
    EXPECT_EQ(Label(kWin + "Buttons/ButtonAD/Reward/Text"), "双倍领取5/5");
    EXPECT_FALSE(Interactable(kWin + "Buttons/ButtonAD"));
    // A cancelled video opens nothing; any other report opens with its type.
    chest->ADCallBackChest(CallbackType::Cancel, ADType::OpenChest);
    EXPECT_EQ(user_->GetChestCount(), 1);
    chest->ADCallBackChest(CallbackType::Confirm, ADType::OpenChest);
    EXPECT_EQ(user_->GetChestCount(), 0);
}

}  // namespace
