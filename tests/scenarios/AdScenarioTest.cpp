// Rewarded videos in the running game: every outcome of a video asked for on the real main
// scene, its overlay above every layer, the close button, and the loading alert without a video.
#include <vector>

#include "AD/ADManager.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "GameFixture.h"
#include "game/Controls/AlertLayer.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

using Outcome = platform::AdSdk::Outcome;

// Asks for videos through the game's own ADManager and collects the replies. Tests clear the
// answers before each request, so what is found there belongs to that request alone.
class AdScenario : public GameFixture {
protected:
    ADManager& Ads() { return *User().GetADManager(); }
    bool VideoHeld() { return Ads().m_AdSdkManager->CheckRewardAd(); }
    // The callback writes into the fixture and may come many frames later, so tests run frames
    // until an answer arrives.
    void Ask(ADType type) {
        Ads().ShowAD(
            type, [this](CallbackType r, ADType t) { answers.emplace_back(r, t); }, nullptr);
    }
    std::vector<std::pair<CallbackType, ADType>> answers;
};

TEST_F(AdScenario, EachOutcomeOnTheMainScene) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil([this] { return VideoHeld(); }, 5));

    // Skipping still confirms the reward; only an error cancels it. Each case has its own type, so
    // that type's counter starts at zero and ends at 1 or 0.
    struct Case {
        Outcome outcome;
        ADType type;
        CallbackType result;
    } cases[] = {{Outcome::Close, ADType::Bonus, CallbackType::Confirm},
                 {Outcome::Skip, ADType::OpenChest, CallbackType::Confirm},
                 {Outcome::Error, ADType::Store1, CallbackType::Cancel}};
    int watched = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        answers.clear();
        // The outcome is scripted before the request, so that it applies to the video about to be
        // shown.
        platform::AdSdk::Get().ScriptOutcomes({c.outcome});
        Ask(c.type);
        RunFrames(2);
        platform::GameObject* overlay = Find("AdOverlay");
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->activeInHierarchy());
        EXPECT_EQ(platform::Canvas::RootCanvases().back(), overlay->GetComponent<platform::Canvas>());
        EXPECT_EQ(overlay->Find("Timer")->GetComponent<platform::Text>()->text, "5s");
        // The countdown starts at 5 s, and 8 s leave room for the answer to arrive.
        ASSERT_TRUE(RunUntil([this] { return !answers.empty(); }, 8));
        EXPECT_FALSE(overlay->activeInHierarchy());
        EXPECT_EQ(answers[0], std::make_pair(c.result, c.type));
        if (c.result == CallbackType::Confirm) ++watched;
        // The total grows over the cases, while the count below is per type. A cancelled video
        // raises neither.
        EXPECT_EQ(Record().ADCount, watched);
        EXPECT_EQ(Record().ADS[c.type].c, c.result == CallbackType::Confirm ? 1 : 0);
        // The next case needs a new video, and one has to be held again within 2 s.
        ASSERT_TRUE(RunUntil([this] { return VideoHeld(); }, 2));
    }

    // The player skips with the overlay's button.
    answers.clear();
    Ask(ADType::Store2);
    // After 2 of the 5 seconds the timer reads 3s. Closing the video there still confirms.
    EXPECT_EQ(Play("wait 2\nexpect AdOverlay/Timer 3s\nclick AdOverlay/ButtonClose\nwait 1.5\n"), "");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, CallbackType::Confirm);

    // No video to show: the loading alert, no answer.
    ASSERT_TRUE(RunUntil([this] { return VideoHeld(); }, 2));
    // Close ends the Store3 video and NoFill leaves nothing to follow it, so no video is held a
    // second later.
    platform::AdSdk::Get().ScriptOutcomes({Outcome::Close, Outcome::NoFill});
    answers.clear();
    Ask(ADType::Store3);
    ASSERT_TRUE(RunUntil([this] { return !answers.empty(); }, 8));
    RunSeconds(1);
    EXPECT_FALSE(VideoHeld());
    answers.clear();
    Ask(ADType::Store4);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"广告加载中，请稍后尝试！"});
    // The wait is longer than a whole video, to show that the callback gets neither Confirm nor
    // Cancel in this case.
    RunSeconds(7);
    EXPECT_TRUE(answers.empty());
    QuitGame();
    // Four videos were confirmed: Bonus, OpenChest, Store2 and Store3. The failed Store1 and the
    // unshown Store4 do not count. The save is read after quitting.
    EXPECT_EQ(ReadSave()->ADCount, 4);
}

}  // namespace
