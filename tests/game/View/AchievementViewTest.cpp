// The achievements tab on the real layout: rows, claims, red dot, the video claim and the
// pairing of saved records with table rows by id.
#include <algorithm>

#include "AD/ADManager.h"
#include "Items/AchievementItem.h"
#include "View/AchievementView.h"
#include "View/ButtonBarView.h"
#include "game/View/BarsFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace {

const std::string kView = "Canvas/BaseControl/AchievementView/View/";
// Built from kView, which must stay defined above it: constants in one file are initialised in the
// order of their definitions.
const std::string kRows = kView + "Vertical Scroll View/Viewport/Content/";

std::string Row(int i, const std::string& part) { return kRows + "Item" + std::to_string(i) + "/" + part; }

}  // namespace

class AchievementViewTest : public BarsFixture {
protected:
    // Tests fill the record before calling this, so the rows are first drawn from the prepared
    // values. The two frames let the tab settle before it is read.
    void Open() {
        MakeFrame();
        BaseControl::Instance->Show(ViewType::AchievementView);
        Frames(2);
    }
    // A dot that is not there counts as off.
    bool RedDot() {
        ButtonBarView* bar = BaseControl::Instance->GetButtonBarView();
        return bar->m_RedDotAchievement && bar->m_RedDotAchievement->activeSelf();
    }
    AchievementItem* Item(int i) {
        platform::GameObject* o = Find(kRows + "Item" + std::to_string(i));
        return o ? o->GetComponent<AchievementItem>() : nullptr;
    }
    // Reads the button's own flag only; whether the button is visible is a separate question for
    // Shown.
    bool Interactable(const std::string& path) {
        platform::GameObject* o = Find(path);
        auto* b = o ? o->GetComponent<platform::Button>() : nullptr;
        return b && b->interactable;
    }
    // Marks a kill row as claimed straight in the record, without paying. E replaces the reward
    // kind that an unclaimed row holds in T.
    void Claim(int id) { Data().AchievementDatas[UnlockType::HkillNum][id].T = RewardType::E; }
};

TEST_F(AchievementViewTest, KillRowClaimPaysAdvancesTheTutorialAndClearsTheDot) {
    Data().HkillNum = 150;
    Open();
    // The dot is refreshed by the game second, so one has to pass before it is checked.
    Second(1);
    EXPECT_TRUE(RedDot());
    EXPECT_EQ(TextAt(kView + "Title/Text"), "成就");
    EXPECT_EQ(TextAt(kView + "Num"), "0/49");
    EXPECT_EQ(TextAt(Row(1, "Name")), "史莱姆新手礼包");
    EXPECT_EQ(TextAt(Row(1, "Desc1")), "累积击杀怪兽100个。");
    EXPECT_EQ(TextAt(Row(1, "Desc2")), "奖励红宝石2个");
    EXPECT_EQ(TextAt(Row(1, "Bar/BarText")), "150/100");
    EXPECT_TRUE(Interactable(Row(1, "Buttons/Button")));
    EXPECT_TRUE(Shown(Row(1, "Buttons/ButtonAD")));
    // Not yet due: the claim button is dimmed, no video is offered, and a claim only alerts.
    EXPECT_EQ(TextAt(Row(0, "Bar/BarText")), "1/3");
    EXPECT_FALSE(Interactable(Row(0, "Buttons/Button")));
    EXPECT_FALSE(Shown(Row(0, "Buttons/ButtonAD")));
    // Called directly because Click insists on an interactable button, and this one is dimmed.
    Item(0)->onClick();
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"未达到解锁条件"});

    const int ruby = Data().Ruby;
    Click(Row(1, "Buttons/Button"));
    EXPECT_EQ(Data().Ruby, ruby + 2);
    EXPECT_EQ(Data().AchievementDatas[UnlockType::HkillNum][8010024].T, RewardType::E);
    EXPECT_EQ(user_->GetNoviceStep(TaskType::S7)->v, 1);
    // The claim moves the row on to the next goal while the kill counter keeps its 150. That is
    // below 1K, so the button dims and the dot goes out.
    EXPECT_EQ(TextAt(Row(1, "Bar/BarText")), "150/1K");
    EXPECT_EQ(TextAt(Row(1, "Name")), "暗影被刺大师");
    EXPECT_FALSE(Interactable(Row(1, "Buttons/Button")));
    EXPECT_EQ(TextAt(kView + "Num"), "1/49");
    EXPECT_FALSE(RedDot());
    // Closed, the dot still follows the counters each second.
    BaseControl::Instance->GetAchievementView()->OnClose();
    // Exactly the next goal, so reaching it is enough.
    Data().HkillNum = 1000;
    // The argument is an offset from kT, not a step: 2 puts the clock one second after the earlier
    // Second(1).
    Second(2);
    EXPECT_TRUE(RedDot());
}

TEST_F(AchievementViewTest, RewardTextsByKind) {
    Data().MaxLayer = 11;
    // With the first login row claimed, row 0 shows the second one, whose reward is gold bricks.
    Data().AchievementDatas[UnlockType::LoginDayCount][8010001].T = RewardType::E;
    Open();
    EXPECT_EQ(TextAt(Row(2, "Name")), "叮！");
    EXPECT_EQ(TextAt(Row(2, "Desc2")), "奖励金币35.40K");
    EXPECT_EQ(TextAt(Row(0, "Desc2")), "奖励金砖10个");
    EXPECT_EQ(TextAt(Row(3, "Desc2")), "奖励宝箱1个");
    // An item reward names the item; an unknown item shows nothing.
    AchievementInfo& row =
        tables_->m_AchievementConfig.m_AchievementTypes[UnlockType::HMaxLayer].begin().value();
    // The table is shared by the whole suite, so the row is copied here and put back at the end.
    // The checks in between are EXPECTs, which carry on after a failure; an ASSERT could return
    // early and leave the changed row to later tests.
    const AchievementInfo keep = row;
    row.rewardType = RewardType::I;
    row.value = 7010041;
    // Redraws the row from the edited table without opening the tab again.
    Item(3)->updateItem();
    EXPECT_EQ(TextAt(Row(3, "Desc2")), "奖励物品 " + tables_->m_ItemConfig.GetItemInfos(7010041)->GetName());
    row.value = 1234;
    Item(3)->updateItem();
    EXPECT_EQ(TextAt(Row(3, "Desc2")), "");
    row = keep;
}

TEST_F(AchievementViewTest, AllClaimedShowsMaxAndAnIndexOutOfRangeChangesNothing) {
    for (auto it = Data().AchievementDatas[UnlockType::LoginDayCount].begin();
         it != Data().AchievementDatas[UnlockType::LoginDayCount].end(); ++it)
        it.value().T = RewardType::E;
    Open();
    // With nothing left to claim, the row keeps the name of the last achievement, fills its bar
    // and hides both buttons.
    EXPECT_EQ(TextAt(Row(0, "Name")), "永恒守望者");
    EXPECT_EQ(TextAt(Row(0, "Bar/BarText")), "MAX");
    EXPECT_FLOAT_EQ(Find(Row(0, "Bar"))->GetComponent<platform::Slider>()->value(), 1.0f);
    EXPECT_FALSE(Shown(Row(0, "Buttons/Button")));
    EXPECT_FALSE(Shown(Row(0, "Buttons/ButtonAD")));
    // The header counts claimed achievements, not finished categories: the login category alone
    // adds five.
    EXPECT_EQ(TextAt(kView + "Num"), "5/49");

    AchievementItem* item = Item(1);
    const std::string name = TextAt(Row(1, "Name"));
    // One index past the end and one below zero: the row must keep both its index and its text.
    item->onUpdateItem(7);
    item->onUpdateItem(-1);
    EXPECT_EQ(item->dataIndex, 1);
    EXPECT_EQ(TextAt(Row(1, "Name")), name);
}

TEST_F(AchievementViewTest, VideoClaimPaysDoubleForTheCategoryAskedForEvenAfterTheRowIsReused) {
    Data().HkillNum = 1500;
    // With 8010024 claimed, the row stands at 8010025, whose goal of 1000 is met by 1500 kills.
    Claim(8010024);
    Open();
    // The video needs some frames to become ready. The limit of 300 frames, under seven seconds of
    // game time, keeps the test from hanging.
    for (int i = 0; i < 300 && !user_->GetADManager()->m_AdSdkManager->CheckRewardAd(); ++i) Frames(1);
    ASSERT_TRUE(user_->GetADManager()->m_AdSdkManager->CheckRewardAd());
    const int ruby = Data().Ruby;
    Click(Row(1, "Buttons/ButtonAD"));
    // The row is recycled to show the login category before the video ends.
    Item(1)->onUpdateItem(0);
    // Eight seconds of frames, enough for the video to end and pay.
    Frames(45 * 8);
    // Double the plain reward of 4. The kill row is paid although the item now shows the login
    // category, so the category has to be fixed when the button is tapped.
    EXPECT_EQ(Data().Ruby, ruby + 8);
    EXPECT_EQ(Data().AchievementDatas[UnlockType::HkillNum][8010025].T, RewardType::E);
    EXPECT_EQ(Data().AchievementDatas[UnlockType::LoginDayCount][8010001].T, RewardType::C);
}

TEST_F(AchievementViewTest, ReorderedSavedCategoryClaimsById) {
    auto& saved = Data().AchievementDatas[UnlockType::HkillNum];
    // The pairs are copied out first, because `saved` refers to the record's own map and is
    // emptied before it is refilled in reverse.
    std::vector<std::pair<int, AchievementData>> rows(saved.begin(), saved.end());
    std::reverse(rows.begin(), rows.end());
    saved.clear();
    for (auto& [id, d] : rows) saved[id] = d;
    Data().HkillNum = 150;
    Open();
    const int ruby = Data().Ruby;
    Click(Row(1, "Buttons/Button"));
    EXPECT_EQ(Data().Ruby, ruby + 2);
    // Only 8010024 may be claimed. Pairing by position would mark whichever row now sits first in
    // the record.
    for (const auto& [id, d] : Data().AchievementDatas[UnlockType::HkillNum])
        EXPECT_EQ(d.T, id == 8010024 ? RewardType::E : RewardType::R) << id;
}
