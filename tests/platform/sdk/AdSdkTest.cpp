// The ad SDK stand-in: start-up answered once, loads after their delay or failing, every outcome
// of a shown video with its timing, the overlay while a video plays, and scripted outcomes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

using platform::AdSdk;
using platform::Engine;

namespace {

// Drives the AdSdk singleton through start, load and show in simulated frames of 1/45 s and checks
// which listener calls arrive and when. The fixture resets engine and SDK around each test, and
// its helpers build on one another: Started, then Loaded, then a Show in the test itself. Loader
// and Shower write their calls, stamped with game time, into one shared Log, where Loader also
// leaves the video that Show needs. Game time moves only when a helper ticks the engine, so the
// timing checks depend on frame counts and not on the real clock.
constexpr float kFrame = 1.0f / 45.0f;

struct Log {
    std::vector<std::pair<std::string, double>> calls;  // name, game time
    AdSdk::VideoPtr video;
    void Add(const std::string& name) { calls.emplace_back(name, platform::Time::time); }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (auto& c : calls) n.push_back(c.first);
        return n;
    }
    // Gives the time of the first call with that name. A missing call gives -1, which lands far
    // outside the tolerance of the time checks below.
    double TimeOf(const std::string& name) const {
        for (auto& c : calls)
            if (c.first == name) return c.second;
        return -1;
    }
};

class Loader : public AdSdk::LoadListener {
public:
    explicit Loader(Log* l) : log(l) {}
    void OnError(int code, const std::string&) override { log->Add("error " + std::to_string(code)); }
    void OnRewardVideoAdLoad(AdSdk::VideoPtr v) override {
        log->Add("load");
        log->video = v;
    }
    // Not owned: it points at the fixture's log, which still exists when TearDown resets the SDK
    // that was handed this listener.
    Log* log;
};

class Shower : public AdSdk::ShowListener {
public:
    explicit Shower(Log* l) : log(l) {}
    void OnAdShow() override { log->Add("show"); }
    void OnVideoComplete() override { log->Add("complete"); }
    void OnSkippedVideo() override { log->Add("skipped"); }
    void OnAdClose() override { log->Add("close"); }
    void OnVideoError() override { log->Add("video error"); }
    Log* log;
};

class AdSdkTest : public ::testing::Test {
protected:
    // The SDK and the engine are singletons, so state from an earlier test would carry over
    // without the two resets. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        Engine::Get().Reset();
        sdk().Reset();
        AdSdk::Config c;
        c.appId = "vg-ad-app-000001";
        c.appName = "Vellumgard";
        c.userSegment["customKey"] = "customValue";
        c.privacy.latitude = 39.4;
        ASSERT_TRUE(sdk().Init(c));
    }
    void TearDown() override {
        sdk().Reset();
        Engine::Get().Reset();
    }
    static AdSdk& sdk() { return AdSdk::Get(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().Tick(kFrame);
    }
    // Rounds to whole frames: 0.45 s is 20.25 and gives 20 frames, 0.6 s gives 27. Time checks
    // therefore need a tolerance of at least one frame, about 0.022 s.
    static void Seconds(double s) { Frames(static_cast<int>(s * 45 + 0.5)); }
    // One frame is enough because the answer to Start comes in the next frame. Without this step a
    // load ends in kErrorNotStarted.
    void Started() {
        sdk().Start([](bool, const std::string&) {});
        Frames(1);
    }
    // Loads a video and waits until it is held.
    void Loaded() {
        // Needs Started first and an outcome other than NoFill. The 27 frames outlast the 0.5 s
        // load delay, and the log is emptied afterwards so that a test sees just the calls of its
        // show.
        sdk().Load(Slot(), std::make_shared<Loader>(&log));
        Seconds(0.6);
        ASSERT_NE(log.video, nullptr);
        log.calls.clear();
    }
    static AdSdk::Slot Slot() {
        AdSdk::Slot s;
        s.code = "vg-reward-000001";
        s.userId = "Android_0123";
        return s;
    }
    // Looked up anew on each use. After a video the object is still found but inactive, so tests
    // check activeSelf and not for null.
    static platform::GameObject* Overlay() { return Engine::Get().Find("AdOverlay"); }

    Log log;
};

TEST_F(AdSdkTest, StartAnswersOnceInTheNextFrameAndTheConfigIsKeptAsGiven) {
    int answers = 0;
    bool ok = false;
    sdk().Start([&](bool success, const std::string&) {
        ++answers;
        ok = success;
    });
    // A second Start while the first is unanswered gets no answer of its own. Only the first
    // callback sets ok, so the check on ok also shows which of the two was called.
    sdk().Start([&](bool, const std::string&) { ++answers; });
    EXPECT_EQ(answers, 0);  // never synchronously
    Frames(3);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(sdk().config().appName, "Vellumgard");
    EXPECT_EQ(sdk().config().userSegment.at("customKey"), "customValue");
    EXPECT_DOUBLE_EQ(sdk().config().privacy.latitude, 39.4);

    AdSdk::Config noId;
    EXPECT_FALSE(sdk().Init(noId));
}

TEST_F(AdSdkTest, LoadsHoldAVideoAfterTheirDelayOrFail) {
    sdk().Load(Slot(), std::make_shared<Loader>(&log));  // before Start
    Frames(1);
    EXPECT_EQ(log.Names(), std::vector<std::string>{"error " + std::to_string(AdSdk::kErrorNotStarted)});

    Started();
    log.calls.clear();
    double t0 = platform::Time::time;
    sdk().Load(Slot(), std::make_shared<Loader>(&log));
    // 20 frames are 0.444 s, just short of the delay. The 5 frames of the next wait bring it to
    // 0.556 s, so the load must fall between the two checks.
    Seconds(0.45);
    EXPECT_TRUE(log.calls.empty());
    Seconds(0.1);
    ASSERT_EQ(log.Names(), std::vector<std::string>{"load"});
    EXPECT_NEAR(log.TimeOf("load") - t0, 0.5, 0.03);
    EXPECT_EQ(sdk().lastSlot().code, "vg-reward-000001");

    log.calls.clear();
    AdSdk::Slot noSlot = Slot();
    noSlot.code.clear();
    // This load fails for its empty code while the outcome still allows a fill. The next one has a
    // good slot and fails by outcome, so the order of the two errors shows that each load got its
    // own reason.
    sdk().Load(noSlot, std::make_shared<Loader>(&log));
    sdk().SetDefaultOutcome(AdSdk::Outcome::NoFill);
    sdk().Load(Slot(), std::make_shared<Loader>(&log));
    Seconds(1);
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"error " + std::to_string(AdSdk::kErrorBadSlot),
                                                     "error " + std::to_string(AdSdk::kErrorNoFill)}));
}

TEST_F(AdSdkTest, EachOutcomeEndsTheVideoOnceAtItsTime) {
    struct Case {
        AdSdk::Outcome outcome;
        std::vector<std::string> calls;
        double endAt;
    } cases[] = {
        {AdSdk::Outcome::Close, {"show", "complete", "close"}, 5.0},
        {AdSdk::Outcome::Skip, {"show", "skipped", "close"}, 1.0},
        {AdSdk::Outcome::Error, {"show", "video error"}, 1.0},
    };
    Started();
    // Each round loads a new video, since one that was shown can't be shown again. Skip and Error
    // act on the show alone, so Loaded still succeeds under them.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        sdk().SetDefaultOutcome(c.outcome);
        Loaded();
        double t0 = platform::Time::time;
        sdk().Show(log.video, std::make_shared<Shower>(&log));
        Frames(1);
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_TRUE(Overlay()->activeSelf());
        EXPECT_NE(Overlay()->Find("ButtonClose"), nullptr);
        EXPECT_EQ(Overlay()->Find("Timer")->GetComponent<platform::Text>()->text, "5s");
        // Runs two seconds past the expected end, so a second ending or a late extra call would
        // show up in the list.
        Seconds(c.endAt + 2);
        EXPECT_EQ(log.Names(), c.calls);
        EXPECT_NEAR(log.TimeOf(c.calls.back()) - t0, c.endAt, 0.05);
        EXPECT_FALSE(Overlay()->activeSelf());
        EXPECT_FALSE(sdk().playing());
        log.calls.clear();
    }
    // The overlay draws above every other canvas.
    auto* canvas = Overlay()->GetComponent<platform::Canvas>();
    // 100 is an order that a game canvas might plausibly use; the overlay has to stay above it to
    // cover the game.
    Engine::Get().CreateObject("Game")->AddComponent<platform::Canvas>()->sortingOrder = 100;
    EXPECT_GT(canvas->sortingOrder, 100);
}

TEST_F(AdSdkTest, ScriptedOutcomesGoFirstOnePerCall) {
    Started();
    // A scripted nofill is taken by the next load, the others by the next shows, in order.
    sdk().ScriptOutcomes({AdSdk::Outcome::NoFill, AdSdk::Outcome::Error, AdSdk::Outcome::Skip});
    sdk().Load(Slot(), std::make_shared<Loader>(&log));
    Seconds(0.6);
    EXPECT_EQ(log.Names(), std::vector<std::string>{"error " + std::to_string(AdSdk::kErrorNoFill)});
    log.calls.clear();
    std::vector<std::string> ends;
    // Loaded succeeds with Error at the head of the script, so a load leaves show outcomes in
    // place. The shows then take Error, Skip and, with the script used up, the default. A skipped
    // video also finishes with close, hence the word twice in the expected list.
    for (int i = 0; i < 3; ++i) {
        Loaded();
        sdk().Show(log.video, std::make_shared<Shower>(&log));
        Seconds(6);
        ends.push_back(log.Names().back());
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"video error", "close", "close"}));
}

TEST_F(AdSdkTest, TheCloseButtonSkipsAndAVideoPlaysOnlyOnce) {
    Started();
    Loaded();
    AdSdk::VideoPtr v = log.video;
    sdk().Show(v, std::make_shared<Shower>(&log));
    Seconds(2);
    sdk().Dispose(v);  // a playing video plays on
    EXPECT_TRUE(sdk().playing());
    // The click ends the video inside Invoke: no frame runs before the checks. At 2 s of 5 the
    // video hasn't completed, so it counts as skipped.
    Overlay()->Find("ButtonClose")->GetComponent<platform::Button>()->onClick.Invoke();
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"show", "skipped", "close"}));
    EXPECT_FALSE(sdk().playing());

    log.calls.clear();
    // A used video is refused with a single error in the next frame and without a show call.
    sdk().Show(v, std::make_shared<Shower>(&log));  // shown already
    Frames(1);
    EXPECT_EQ(log.Names(), std::vector<std::string>{"video error"});
    EXPECT_EQ(sdk().disposed(), 1);
}

TEST_F(AdSdkTest, ModeNamesFromTheSettings) {
    struct Case {
        const char* text;
        bool ok;
        AdSdk::Outcome o;
    } cases[] = {{"close", true, AdSdk::Outcome::Close},  {"skip", true, AdSdk::Outcome::Skip},
                 {"error", true, AdSdk::Outcome::Error},  {"nofill", true, AdSdk::Outcome::NoFill},
                 {"Close", false, AdSdk::Outcome::Close}, {"", false, AdSdk::Outcome::Close}};
    for (const auto& c : cases) {
        // Starts at Close, the value the refused texts expect, so a failed parse must not leave
        // another outcome behind. Names are case-sensitive: close is taken, Close is not.
        AdSdk::Outcome o = AdSdk::Outcome::Close;
        EXPECT_EQ(AdSdk::ParseOutcome(c.text, o), c.ok) << c.text;
        EXPECT_EQ(o, c.o) << c.text;
    }
}

}  // namespace
