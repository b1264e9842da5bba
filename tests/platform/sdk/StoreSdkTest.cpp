// The store SDK stand-in answers compliance checks on the main loop after its delay, with the
// configured first code, scripted codes, and passes for retries.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/StoreSdk.h"

using platform::Engine;
using platform::StoreSdk;

namespace {

// Runs compliance checks of the StoreSdk singleton in simulated frames and collects the codes that
// come back. SetUp installs one callback that appends each code to answers and then calls
// onAnswer, through which a test can react from inside the callback. Checks are timed by frame
// counts against the 0.5 s delay, and TearDown resets the SDK because it outlives the fixture.
class StoreSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        sdk().Reset();
        StoreSdk::Options o;
        o.clientId = "vgstoreclient00001";
        o.clientToken = "VgStoreToken0000000000000000000000000001";
        ASSERT_TRUE(sdk().Init(o));
        sdk().SetComplianceCallback([this](int code, const std::string& msg) {
            answers.push_back(code);
            EXPECT_FALSE(msg.empty());
            if (onAnswer) onAnswer(code);
        });
    }
    void TearDown() override { sdk().Reset(); }
    static StoreSdk& sdk() { return StoreSdk::Get(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().Tick(1.0f / 45);
    }

    std::vector<int> answers;
    // Empty unless a test sets it, so the callback tests it before the call.
    std::function<void(int)> onAnswer;
};

TEST_F(StoreSdkTest, CheckIsAnsweredOnceAfterTheDelay) {
    sdk().SetAnalyticsUserId("Android_0123");
    sdk().StartCompliance("Android_0123");
    EXPECT_TRUE(answers.empty());  // never synchronously
    Frames(20);                    // 0.44 s of the 0.5 s
    EXPECT_TRUE(answers.empty());
    Frames(5);
    EXPECT_EQ(answers, std::vector<int>{500});
    Frames(100);
    EXPECT_EQ(answers, std::vector<int>{500});
    EXPECT_EQ(sdk().lastCheckUserId(), "Android_0123");
    EXPECT_EQ(sdk().analyticsUserId(), "Android_0123");
}

TEST_F(StoreSdkTest, RetryPathFromTheSettingsCode) {
    sdk().SetFirstResult(9002);
    // As the login screen does: a 9002 offers a retry that starts one new check.
    onAnswer = [](int code) {
        if (code == 9002) sdk().StartCompliance("u");
    };
    sdk().StartCompliance("u");
    // 23 frames are 0.511 s, the first whole frame count past the delay; 22 would be 0.489 s. The
    // retry starts inside the callback, so it is pending now and needs another 23 frames.
    Frames(23);
    EXPECT_EQ(answers, std::vector<int>{9002});
    EXPECT_EQ(sdk().checksPending(), 1);
    Frames(23);
    EXPECT_EQ(answers, (std::vector<int>{9002, 500}));
    EXPECT_EQ(sdk().checksStarted(), 2);
}

TEST_F(StoreSdkTest, ScriptedCodesGoFirstThenChecksPass) {
    // Each check takes one code. The third finds none left and passes with 500.
    sdk().ScriptResults({9002, 1030});
    for (int i = 0; i < 3; ++i) {
        sdk().StartCompliance("u");
        Frames(23);
    }
    EXPECT_EQ(answers, (std::vector<int>{9002, 1030, 500}));
}

TEST_F(StoreSdkTest, ChecksWithoutInitAnswerAnError) {
    // Undoes the Init and the callback setup of SetUp, so the test installs its own callback. The
    // check is still answered through it, with an error code instead of silence.
    sdk().Reset();
    StoreSdk::Options noToken;
    noToken.clientId = "vgstoreclient00001";
    EXPECT_FALSE(sdk().Init(noToken));
    std::vector<int> got;
    sdk().SetComplianceCallback([&](int code, const std::string&) { got.push_back(code); });
    sdk().StartCompliance("u");
    Frames(30);
    EXPECT_EQ(got, std::vector<int>{StoreSdk::kCodeNotReady});
}

}  // namespace
