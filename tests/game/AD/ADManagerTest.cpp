// The rewarded-video broker over the SDK stand-in: each outcome's report and counters, refusals,
// one report per video and per request, focus loss and the periodic preload.
#include "AD/RewardAdController.h"
#include "ADFixture.h"
#include "Configs/TextConfig.h"
#include "Datas/Def.h"
#include "platform/services/Settings.h"

namespace {

using Outcome = platform::AdSdk::Outcome;

// Adds nothing to the shared set-up; each test starts signed in at kT0 with the first video load
// under way.
class ADManagerTest : public ADFixture {};

// A panel that asks for a video.
class Panel : public platform::Component {
    VG_COMPONENT(Panel)
};

// Both outcomes must end in the same way, only at different times: the report is due at 5 + 1 = 6
// s for Close and at 1 + 1 = 2 s for Skip, counted from the show.
TEST_F(ADManagerTest, ClosedOrSkippedVideosConfirmAndCountAfterOneSecond) {
    struct Case {
        Outcome outcome;
        double closesAfter;  // game seconds from the show
    } cases[] = {{Outcome::Close, 5.0}, {Outcome::Skip, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // The framework has already run SetUp once; running it again gives the second outcome a
        // fresh engine, SDK and player, so the counters below start from zero in both passes.
        // SetUp leaves the recorded answers alone, hence the clear.
        SetUp();
        answers.clear();
        Sdk().SetDefaultOutcome(c.outcome);
        UntilLoaded();
        SetClock(kT0 + 500);
        double shownAt = platform::Time::time;
        Ads().ShowAD(ADType::Bonus, Recorder(), nullptr);
        EXPECT_TRUE(Sdk().playing());
        // Stops 0.1 s short of the report; the 0.2 s (9 frames) further down then crosses it. A
        // Skip is checked at 1.9 s and again at 2.1 s.
        Seconds(c.closesAfter + 0.9);
        EXPECT_TRUE(answers.empty());  // the report waits a second after the close
        // Read before the report, because the recalculation it triggers is measured as a
        // difference; the set-up may have run some already.
        int calcsBefore = user_->m_CalcRuns;
        Seconds(0.2);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].result, CallbackType::Confirm);
        EXPECT_EQ(answers[0].type, ADType::Bonus);
        EXPECT_NEAR(answers[0].at - shownAt, c.closesAfter + 1.0, 0.1);
        const ADInfo& info = Data().ADS[ADType::Bonus];
        EXPECT_EQ(info.c, 1);
        // The cool-down ends 60 s after the clock value at the report. Frames do not move the
        // server clock, so the exact value kT0 + 560 can be expected.
        EXPECT_EQ(info.t, kT0 + 500 + 60);
        EXPECT_EQ(Data().ADCount, 1);
        EXPECT_EQ(Data().ADTimer, kT0 + 500);
        EXPECT_EQ(Data().ADExp, 1);
        // Empty marks the broker as free for another request.
        EXPECT_EQ(Ads().m_Type, ADType::Empty);
        // One divine-skill recalculation, 0.1 s after the report.
        Seconds(0.3);
        EXPECT_EQ(user_->m_CalcRuns - calcsBefore, 1);
        // The next video is loading again.
        Seconds(1);
        EXPECT_TRUE(Adapter().CheckRewardAd());
        TearDown();
    }
}

TEST_F(ADManagerTest, AVideoErrorCancelsAndCountsNothing) {
    Sdk().SetDefaultOutcome(Outcome::Error);
    UntilLoaded();
    Ads().ShowAD(ADType::OpenChest, Recorder(), nullptr);
    Seconds(2.5);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, CallbackType::Cancel);
    EXPECT_EQ(answers[0].type, ADType::OpenChest);
    EXPECT_EQ(Data().ADS[ADType::OpenChest].c, 0);
    // The end time stays 0, so an error starts no cool-down and the player may try again at once.
    EXPECT_EQ(Data().ADS[ADType::OpenChest].t, 0);
    EXPECT_EQ(Data().ADCount, 0);
    EXPECT_EQ(Data().ADExp, 0);
}

TEST_F(ADManagerTest, WithoutAVideoTheLoadingAlertAndNoCallback) {
    Sdk().SetDefaultOutcome(Outcome::NoFill);
    Seconds(2);
    // Guards the premise: the first load has already failed, so the refusal below comes from
    // having no video.
    ASSERT_FALSE(Adapter().CheckRewardAd());
    Ads().ShowAD(ADType::Store1, Recorder(), nullptr);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"广告加载中，请稍后尝试！"});
    EXPECT_EQ(Ads().m_Type, ADType::Store1);  // the refused request stays until the next one
    // Longer than any video and its report take in these tests, so a late callback would show up
    // here.
    Seconds(10);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Data().ADCount, 0);
}

TEST_F(ADManagerTest, ARequestWhileAVideoPlaysIsRefusedAndTheReportGoesToTheFirst) {
    UntilLoaded();
    std::vector<Answer> second;
    // The time is recorded as 0, since for this requester only the purpose and the number of calls
    // matter.
    auto toSecond = [&](CallbackType r, ADType t) { second.push_back({r, t, 0}); };
    Ads().ShowAD(ADType::Bonus, Recorder(), nullptr);
    Seconds(1);
    Ads().ShowAD(ADType::NewWorld, toSecond, nullptr);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{Def::lc->GetText(TextType::BText40)});
    // Unlike a refusal for lack of a video, this one must leave the current purpose alone;
    // otherwise the pending report would be booked on NewWorld.
    EXPECT_EQ(Ads().m_Type, ADType::Bonus);
    Seconds(6);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].type, ADType::Bonus);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(Data().ADS[ADType::Bonus].c, 1);
    EXPECT_EQ(Data().ADS[ADType::NewWorld].c, 0);

    // Once reported, the next request plays.
    Seconds(1);
    Ads().ShowAD(ADType::NewWorld, toSecond, nullptr);
    Seconds(7);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].type, ADType::NewWorld);
}

TEST_F(ADManagerTest, AReportToAGoneRequesterIsDroppedButTheVideoCounts) {
    UntilLoaded();
    platform::GameObject* panel = platform::Engine::Get().CreateObject("Panel");
    auto* requester = panel->AddComponent<Panel>();
    // The requester is gone before the video even starts, so the broker has to find that out by
    // itself when the report falls due.
    platform::Engine::Get().Destroy(panel);
    Ads().ShowAD(ADType::UpgradeSkills, Recorder(), requester);
    Seconds(7);
    EXPECT_TRUE(answers.empty());
    // The purpose's count and the total go up although nobody is told, because the video was
    // watched.
    EXPECT_EQ(Data().ADS[ADType::UpgradeSkills].c, 1);
    EXPECT_EQ(Data().ADCount, 1);
    EXPECT_EQ(Ads().m_Type, ADType::Empty);

    // A living requester gets its answer.
    platform::GameObject* alive = platform::Engine::Get().CreateObject("Panel2");
    Seconds(1);
    Ads().ShowAD(ADType::Bonus, Recorder(), alive->AddComponent<Panel>());
    Seconds(7);
    // Still one in all: the first request added nothing, even later.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ADManagerTest, FocusLostMidVideoStillGivesOneReport) {
    UntilLoaded();
    Ads().ShowAD(ADType::Bonus, Recorder(), nullptr);
    Seconds(1);
    platform::Engine::Get().SendApplicationFocus(false);
    EXPECT_FALSE(Adapter().CheckRewardAd());  // dropped, a new load under way
    Seconds(1);
    // Two videos exist for a moment, the playing one and the held one. The close must end in a
    // single report for the first and not mistake the second for it.
    EXPECT_TRUE(Adapter().CheckRewardAd());  // loaded while the first plays
    platform::Engine::Get().SendApplicationFocus(true);
    Seconds(10);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Data().ADCount, 1);
    // The close disposed the new video; the load after the report holds the next.
    EXPECT_TRUE(Adapter().CheckRewardAd());
}

TEST_F(ADManagerTest, TheCheckTwentySecondsAfterALoadRetriesAFailedLoad) {
    Sdk().SetDefaultOutcome(Outcome::NoFill);
    Seconds(2);
    EXPECT_EQ(Sdk().loadsStarted(), 1);
    // Changing the outcome starts no load by itself; it only lets the retry succeed.
    Sdk().SetDefaultOutcome(Outcome::Close);
    Seconds(17);
    // At 19 s the periodic check has not come yet; at 21 s it has, and the load count goes from 1
    // to 2.
    EXPECT_EQ(Sdk().loadsStarted(), 1);
    Seconds(2);
    EXPECT_EQ(Sdk().loadsStarted(), 2);
    Seconds(1);
    EXPECT_TRUE(Adapter().CheckRewardAd());
    // With a video held, a later load of "Main" leaves it alone.
    user_->Init(nullptr);
    // Covers one more full check period after the second load of "Main"; the count must stay at 2.
    Seconds(21);
    EXPECT_EQ(Sdk().loadsStarted(), 2);
}

TEST_F(ADManagerTest, TheSdkIsConfiguredForThePlayerWithoutLoggingIds) {
    UntilLoaded();
    EXPECT_EQ(Sdk().config().appId, platform::Settings::Get().adAppId);
    EXPECT_EQ(Sdk().config().appName, "Vellumgard");
    EXPECT_FALSE(Sdk().config().privacy.canUseLocation);
    EXPECT_DOUBLE_EQ(Sdk().config().privacy.longitude, 115.7);
    EXPECT_EQ(Sdk().lastSlot().userId, "Android_0123456789abcdef0123456789abcdef");
    EXPECT_EQ(Sdk().lastSlot().mediaExtra, Sdk().lastSlot().userId);
    EXPECT_EQ(Sdk().lastSlot().code, platform::Settings::Get().adSlotId);

    // The count goes in as 3, comes back as text with its unit, and is also kept in a static
    // member rather than in the broker.
    RewardAdController::PlayAgainAnswer a = RewardAdController::OnPlayAgain(3);
    EXPECT_TRUE(a.allow);
    EXPECT_EQ(a.rewardName, "金币");
    EXPECT_EQ(a.rewardAmount, "3个");
    EXPECT_EQ(AdSdkManager::MNextPlayAgainCount, 3);
}

}  // namespace
