// The left bar on the real layout: captions, red dots, the trial's per-second payout and the
// trial gate.
#include "game/View/BarsFixture.h"

#include "Common/ToolsManager.h"
#include "View/LiftBarView.h"

namespace {

// Drives the left bar through the built scene: each test fills the save record, runs frames or
// seconds, and reads captions, dots and alerts by object path. The record is mostly filled before
// MakeFrame, because the first frame already ticks the trial and sets the dots. Later changes show
// after a direct refresh call or on a following second.
const std::string kBar = "Canvas/BaseControl/LiftBarView/";

// Fields not set here keep their defaults; the payout test relies on isReward starting out false.
NewTaskInfo Reward(RewardType type, int num) {
    NewTaskInfo i;
    i.rewardType = type;
    i.lv = 1;
    i.num = num;
    return i;
}

}  // namespace

class LiftBarViewTest : public BarsFixture {};

TEST_F(LiftBarViewTest, ButtonsAreCaptionedAndRegistered) {
    MakeFrame();
    const std::pair<FunType, const char*> buttons[] = {
        {FunType::ButtonMap, "新世界"},   {FunType::ButtonChest, "宝箱"},  {FunType::ButtonPositiveEnergy, "活动"},
        {FunType::ButtonBonus, "奖金"},   {FunType::ButtonNewTask, "试炼"}, {FunType::ButtonAbyss, "深渊使命"},
    };
    for (const auto& [type, caption] : buttons) {
        // The enum's text is also the object's name in the layout, so one value yields both the
        // path and the registry key.
        const std::string path = kBar + ToString(type);
        EXPECT_EQ(TextAt(path + "/Text"), caption);
        EXPECT_EQ(user_->GetFunType(type), Find(path));
    }
    // Each opens its window, without an alert.
    const std::pair<const char*, ViewType> windows[] = {
        {"ButtonMap", ViewType::MapView}, {"ButtonPositiveEnergy", ViewType::PositiveEnergyView},
        {"ButtonBonus", ViewType::BonusView}, {"ButtonAbyss", ViewType::AbyssView}};
    // The trial button is left out because it opens its list only past a gate, which has its own
    // test below.
    for (const auto& [button, type] : windows) {
        Click(kBar + button);
        platform::GameObject* view = UIControl::Instance->GetView(type);
        EXPECT_TRUE(view && view->activeSelf()) << button;
        UIControl::Instance->Close();
    }
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(LiftBarViewTest, RedDotsFollowChestsTheNewWorldTheDayAndTheBonus) {
    const int today = ToolsManager::GetDay(kT);
    // With both days set to today nothing is left to claim, so the activity dot starts dark and
    // the later change to PaperDay alone must light it.
    Data().SignDay = today;
    Data().PaperDay = today;
    MakeFrame();
    EXPECT_FALSE(Shown(kBar + "ButtonChest/RedDot"));
    EXPECT_FALSE(Shown(kBar + "ButtonMap/RedDot"));
    EXPECT_FALSE(Shown(kBar + "ButtonPositiveEnergy/RedDot"));
    EXPECT_FALSE(Shown(kBar + "ButtonAbyss/RedDot"));

    LiftBarView* bar = BaseControl::Instance->GetLiftBarView();
    user_->AddChest(7010004, false);
    bar->RefreshChest();
    EXPECT_TRUE(Shown(kBar + "ButtonChest/RedDot"));
    Data().PaperDay = today - 1;  // today's ingot claim is still open
    bar->RefreshPositiveEnergy();
    EXPECT_TRUE(Shown(kBar + "ButtonPositiveEnergy/RedDot"));

    Data().GoldenCoin = 1e13;  // a new world can be bought: the dot shows on the next second
    Second(1);
    EXPECT_TRUE(Shown(kBar + "ButtonMap/RedDot"));
    // The bonus dot is compared with the rule itself, not with a fixed value.
    EXPECT_EQ(Shown(kBar + "ButtonBonus/RedDot"), user_->CheckADDic(ADType::Bonus));
}

TEST_F(LiftBarViewTest, TheTrialPaysTheFloorsReachedWhileItRuns) {
    Data().NewTaskTimer = kT + 30;
    // Floor 25 covers the rewards at 10 and 20 but not the one at 30, so the first frame pays 5
    // ingots and 3 rubies.
    Data().MaxLayer = 25;
    Data().NewTaskInfos[10] = Reward(RewardType::GI, 5);
    Data().NewTaskInfos[20] = Reward(RewardType::R, 3);
    Data().NewTaskInfos[30] = Reward(RewardType::GI, 7);
    MakeFrame();  // the first frame ticks the trial
    EXPECT_TRUE(Data().NewTaskInfos[10].isReward);
    EXPECT_TRUE(Data().NewTaskInfos[20].isReward);
    EXPECT_FALSE(Data().NewTaskInfos[30].isReward);
    EXPECT_EQ(Data().GoldenIngot, 5);
    EXPECT_EQ(Data().Ruby, 3);
    // The two floors already reached at the first frame do not count here; floor 30, reached while
    // the trial runs, raises it to 1.
    EXPECT_EQ(Data().NewTaskNum, 0);
    EXPECT_EQ(Data().NewTaskIsLayer, 25);
    EXPECT_TRUE(Shown(kBar + "ButtonNewTask/S"));
    EXPECT_EQ(TextAt(kBar + "ButtonNewTask/S/Timer"), "<color=#FF0000>30s</color>");

    Second(1);
    EXPECT_EQ(Data().GoldenIngot, 5);  // paid once
    Data().MaxLayer = 30;
    Second(2);
    EXPECT_TRUE(Data().NewTaskInfos[30].isReward);
    // 5 from floor 10 plus 7 from floor 30; paying floor 10 again would give 17.
    EXPECT_EQ(Data().GoldenIngot, 12);
    EXPECT_EQ(Data().NewTaskNum, 1);
    EXPECT_EQ(TextAt(kBar + "ButtonNewTask/S/Timer"), "<color=#FF0000>28s</color>");

    // After the end: the marker hides and further floors pay nothing.
    Data().NewTaskInfos[40] = Reward(RewardType::GI, 9);
    // Floor 40 is reached only as the time is up, so its 9 ingots must not be added to the 12.
    Data().MaxLayer = 40;
    Second(30);
    EXPECT_FALSE(Shown(kBar + "ButtonNewTask/S"));
    EXPECT_FALSE(Data().NewTaskInfos[40].isReward);
    EXPECT_EQ(Data().GoldenIngot, 12);
    EXPECT_EQ(Data().NewTaskNum, 1);
}

TEST_F(LiftBarViewTest, TheTrialButtonWantsTheDeepestLayerAndAScheduledTrial) {
    MakeFrame();
    const std::string alert = "层数到达150层，进入新世界开启试炼。";
    struct Case {
        int deepest;
        int64_t timer;
        bool alerts;
    } cases[] = {{149, kT + 60, true}, {150, 0, true}, {150, kT + 60, false}, {150, kT - 60, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deepest);
        // AlertTexts must hold only what this click raises, or a case without an alert would see
        // the previous one.
        Frames(100);  // earlier alerts go
        Data().HMaxLayer = c.deepest;
        Data().NewTaskTimer = c.timer;
        Click(kBar + "ButtonNewTask");
        EXPECT_EQ(AlertTexts(), c.alerts ? std::vector<std::string>{alert} : std::vector<std::string>{});
        UIControl::Instance->Close();  // the trial list, when it opened
    }
}
