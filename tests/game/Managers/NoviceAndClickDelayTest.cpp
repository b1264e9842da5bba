// The tutorial's steps, its banner on the top bar and the claims; the click cool-downs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "Common/ToolsJson.h"
#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/LoginControl.h"
#include "Controls/UserControl.h"
#include "Managers/ClickDelayManager.h"
#include "Managers/NoviceManager.h"
#include "TestSupport.h"
#include "View/TopBarView.h"
#include "game/Controls/AlertLayer.h"
#include "game/TablesFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Engine;

namespace {

// Runs the tutorial through a real UserControl on a small scene. The login object, the top bar and
// the alert layer are built before user_->Init, because a first start already puts S1 on the
// banner during Init. Progress lives in the saved record, and the tests compare it with what the
// banner and the alerts show.
class NoviceTest : public TablesFixture {
protected:
    void SetUp() override {
        // The engine is a single shared instance, so objects left by another test would be found
        // by the lookups here. It is reset again at the end.
        Engine::Get().Reset();
        GameConfig::Instance = tables_;
        // With an empty path fullPath would become "/", and saves would be aimed at the root of
        // the file system.
        ASSERT_FALSE(scratch_.path().empty());
        platform::Application::persistentDataPath = scratch_.path();
        ToolsJson::fullPath = scratch_.path() + "/";
        auto* login = Engine::Get().CreateObject("LoginControl")->AddComponent<LoginControl>();
        login->m_CheckAntiInfo->Times = 1767139200;
        // The top bar with its banner, as the main layout places it.
        platform::Layouts::Build(
            nlohmann::json::parse(R"({ "name": "BaseControl", "components": [ { "type": "BaseControl" } ],
            "children": [ { "name": "TopBarView", "components": [ { "type": "TopBarView" } ],
              "children": [ { "name": "NoviceText", "active": false, "children": [
                { "name": "Name", "components": [ { "type": "Text" } ] },
                { "name": "Desc", "components": [ { "type": "Text" } ] },
                { "name": "Icon", "components": [ { "type": "Image" } ] },
                { "name": "Button", "components": [ { "type": "Button" } ] } ] } ] } ] })"),
            nullptr);
        MakeAlertLayer();
        user_ = Engine::Get().CreateObject("UserControl")->AddComponent<UserControl>();
        user_->Init(nullptr);
    }
    void TearDown() override { Engine::Get().Reset(); }

    SavedData& Data() { return *user_->GetSData(); }
    NoviceManager& Novice() { return *user_->GetNoviceManager(); }
    TaskData& Step(TaskType t) { return Data().NoviceStep[t]; }
    // The layout builds this object inactive, so an active banner in a test was switched on by the
    // code under test. The lookup has to find it in either state.
    static platform::GameObject* Banner() { return Engine::Get().Find("BaseControl/TopBarView/NoviceText"); }
    static std::string BannerName() { return Banner()->Find("Name")->GetComponent<platform::Text>()->text; }
    static platform::Button* BannerButton() {
        return Banner()->Find("Button")->GetComponent<platform::Button>();
    }
    // Changes the claim state only: it pays no reward, leaves the progress v alone and does not
    // redraw the banner, so a Check or SetNovice has to follow before the banner is read.
    void ClaimThrough(TaskType last) {
        for (int t = 1; t <= static_cast<int>(last); ++t) Step(static_cast<TaskType>(t)).S = InfoState::B;
    }

    ScratchDir scratch_{"vg-novice"};
    UserControl* user_ = nullptr;
};

TEST_F(NoviceTest, StepsMoveOnlyForTheirTargetUntilComplete) {
    // S3 and S11 watch the same id, so one event in the game can move several steps.
    Novice().SetNovice(TaskType::S3, 1010001, 1);
    Novice().SetNovice(TaskType::S11, 1010001, 1);
    Novice().SetNovice(TaskType::S2, 1010001, 1);  // S2 watches 1010000
    Novice().SetNovice(TaskType::S4, 1010001, 1);  // so does S4
    EXPECT_EQ(Step(TaskType::S3).v, 1);
    EXPECT_EQ(Step(TaskType::S11).v, 1);
    EXPECT_EQ(Step(TaskType::S2).v, 0);
    EXPECT_EQ(Step(TaskType::S4).v, 0);

    // Complete or claimed steps stay.
    Novice().SetNovice(TaskType::S3, 1010001, 1);
    // The goal of S3 is reached at 1, so the repeated call does not raise it to 2.
    EXPECT_EQ(Step(TaskType::S3).v, 1);
    Step(TaskType::S5).S = InfoState::B;
    Novice().SetNovice(TaskType::S5, 1010002, 1);
    // The claim state alone blocks the step, even though its progress is still 0.
    EXPECT_EQ(Step(TaskType::S5).v, 0);

    // The layer steps take the deepest layer of this world.
    Data().MaxLayer = 25;
    // For the layer steps the passed amount of 1 is not added; the progress is set to MaxLayer,
    // here 25.
    Novice().SetNovice(TaskType::S8, 0, 1);
    Novice().SetNovice(TaskType::S12, 0, 1);
    EXPECT_EQ(Step(TaskType::S8).v, 25);
    EXPECT_EQ(Step(TaskType::S12).v, 25);
    Data().MaxLayer = 3;  // a later world: a complete step stays, an open one follows the world
    Novice().SetNovice(TaskType::S8, 0, 1);
    Novice().SetNovice(TaskType::S12, 0, 1);
    EXPECT_EQ(Step(TaskType::S8).v, 25);
    // Progress of an open layer step can therefore go down, from 25 to 3.
    EXPECT_EQ(Step(TaskType::S12).v, 3);
}

TEST_F(NoviceTest, TheBannerShowsTheFirstUnclaimedStepAndItsButtonAtTheGoal) {
    // A first start shows S1 with its button off.
    ASSERT_TRUE(Banner()->activeSelf());
    EXPECT_EQ(BannerName(), "初遇勇者之光");
    EXPECT_FALSE(BannerButton()->interactable);

    Novice().SetNovice(TaskType::S1, 0, 1);
    EXPECT_TRUE(BannerButton()->interactable);

    // Later progress waits behind the shown step.
    ClaimThrough(TaskType::S3);
    // S4 is one short of its goal: 3 leaves the button off, and the single event below completes
    // it. S5 has progress too but must not be shown before S4 is claimed.
    Step(TaskType::S4).v = 3;
    Step(TaskType::S5).v = 1;
    Novice().Check();
    EXPECT_EQ(BannerName(), "自动作战协议激活");
    EXPECT_FALSE(BannerButton()->interactable);
    Novice().SetNovice(TaskType::S4, 1010000, 1);
    EXPECT_TRUE(BannerButton()->interactable);

    ClaimThrough(TaskType::S14);
    Novice().Check();
    EXPECT_FALSE(Banner()->activeSelf());
}

TEST_F(NoviceTest, TheBannerWalksTheTableWhateverTheFileHolds) {
    // Keys out of order, an unknown extra key, a damaged progress value.
    ClaimThrough(TaskType::S14);
    // An ordered_map iterates in insertion order, so this one starts with End and runs from S14
    // down to S1. S12 comes before S9 in it and both are unclaimed, so walking the map would show
    // S12, while the banner must show S9.
    tsl::ordered_map<TaskType, TaskData> odd;
    odd[TaskType::End] = TaskData();
    odd[TaskType::S14] = Step(TaskType::S14);
    for (int t = 13; t >= 1; --t) odd[static_cast<TaskType>(t)] = Step(static_cast<TaskType>(t));
    odd[TaskType::S9].S = InfoState::N;
    // Infinity compares as greater than any finite goal, so without a special check the step would
    // count as complete.
    odd[TaskType::S9].v = std::numeric_limits<double>::infinity();
    odd[TaskType::S12].S = InfoState::N;
    Data().NoviceStep = odd;
    Novice().Check();
    ASSERT_TRUE(Banner()->activeSelf());
    EXPECT_EQ(BannerName(), "点石成金秘术");
    EXPECT_FALSE(BannerButton()->interactable);  // an infinite progress is no progress
    Novice().SetNovice(TaskType::S9, 0, 1);
    // Counting restarts from 0 and gives 1; adding to infinity would have left it infinite.
    EXPECT_EQ(Step(TaskType::S9).v, 1);
    EXPECT_TRUE(BannerButton()->interactable);

    // NaN plus 1 is still NaN, and comparing it with a goal is false, so the step could never
    // complete unless the value is reset first.
    Step(TaskType::S9).v = std::nan("");
    Novice().SetNovice(TaskType::S9, 0, 1);
    EXPECT_EQ(Step(TaskType::S9).v, 1);
}

TEST_F(NoviceTest, ClaimsNeedTheGoalAndComeOnce) {
    // A claim before the goal only raises an alert and leaves the step open.
    Novice().OnButton(TaskType::S7);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"未完成任务"});
    EXPECT_EQ(Step(TaskType::S7).S, InfoState::N);

    // The earlier steps must be claimed first, or the banner and its button would still belong to
    // S1.
    ClaimThrough(TaskType::S7);
    Data().MaxLayer = 20;
    Novice().SetNovice(TaskType::S8, 0, 1);
    EXPECT_TRUE(BannerButton()->interactable);
    BannerButton()->onClick.Invoke();  // the banner's button claims the shown step
    EXPECT_EQ(Step(TaskType::S8).S, InfoState::B);
    // The claim redraws the banner at once, so its button now serves S9.
    EXPECT_EQ(BannerName(), "点石成金秘术");
    // The reward raises the balance and the R and H counters by the same amount, for ingots and
    // for rubies.
    EXPECT_EQ(Data().GoldenIngot, 10);
    EXPECT_EQ(Data().RGoldenIngot, 10);
    EXPECT_EQ(Data().HGoldenIngot, 10);
    EXPECT_EQ(Data().Ruby, 1);
    EXPECT_EQ(Data().RRuby, 1);
    EXPECT_EQ(Data().HRuby, 1);
    EXPECT_EQ(AlertTexts().size(), 1u);  // gains with toasts, not alerts

    // The claimed state is checked on every call, so a second press gets an alert and no second
    // reward.
    Novice().OnButton(TaskType::S8);
    EXPECT_EQ(AlertTexts().back(), "已经完成任务");
}

TEST_F(NoviceTest, NewWorldsAdvanceTheLastTwoSteps) {
    // One new world is NewWorld followed by a fresh Init, and the steps are read after both. S13
    // is complete after the first round and stays at 1, while S14 goes on to 2.
    user_->NewWorld(ADType::Empty);
    user_->Init(nullptr);  // "Main" loads again
    EXPECT_EQ(Step(TaskType::S13).v, 1);
    EXPECT_EQ(Step(TaskType::S14).v, 1);
    user_->NewWorld(ADType::Empty);
    user_->Init(nullptr);
    EXPECT_EQ(Step(TaskType::S13).v, 1);
    EXPECT_EQ(Step(TaskType::S14).v, 2);
}

TEST_F(NoviceTest, AKeyCoolsDownForItsTicksAndAReloadFreesIt) {
    // The call returns true when the key is blocked. When it is free, the same call starts the
    // cool-down, so asking is not free of effect: the second call is already refused and raises
    // the alert.
    EXPECT_FALSE(user_->CheckClickDelayManager("CDK", 3));
    EXPECT_TRUE(user_->CheckClickDelayManager("CDK", 3));
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"操作过于频繁请稍后再试"});
    ClickDelayManager& cd = *user_->m_ClickDelayManager;
    // Update is called by hand, one call per tick, so the cool-down of 3 ends exactly at the third
    // call.
    cd.Update();
    cd.Update();
    EXPECT_TRUE(user_->CheckClickDelayManager("CDK", 3));  // blocked after two ticks
    cd.Update();
    EXPECT_FALSE(user_->CheckClickDelayManager("CDK", 3));  // free after the third

    cd.Add("CDK", 5);  // a running cool-down is not restarted
    // The timer still holds the 3 set by the last successful check, not the 5 passed here.
    EXPECT_EQ(cd.m_Dic["CDK"].timer, 3);
    // Init drops the running cool-down without a single tick passing.
    user_->Init(nullptr);
    EXPECT_FALSE(user_->CheckClickDelayManager("CDK", 3));
}

}  // namespace
