// The login screen's status line: what the player sees when the store SDK cannot start and when
// the compliance check asks for a retry.
#include "../Common/ControlsFixture.h"
#include "TestSupport.h"
#include "Controls/LoginControl.h"
#include <unistd.h>

#include "platform/sdk/StoreSdk.h"
#include "platform/services/Http.h"
#include "platform/services/Settings.h"
#include "platform/ui/Text.h"

namespace {

// The data path, the settings and the store SDK are shared by the whole process. The fixture
// therefore saves or resets them around each test, so that no test sees what another one left.
class LoginControlTest : public ControlsFixture {
protected:
    // The order matters: the scratch path and the SDK reset have to be in place before Build,
    // because building the screen already starts the control and its first request.
    void SetUp() override {
        ControlsFixture::SetUp();
        savedData_ = platform::Application::persistentDataPath;
        platform::Application::persistentDataPath = scratch_.path();  // the device id is kept there
        platform::StoreSdk::Get().Reset();
        saved_ = platform::Settings::Get();
        login_ = Build(R"({"name": "Login", "components": [{"type": "LoginControl", "m_ButtonPlay": "ButtonPlay",
            "m_Text": "Status"}], "children": [
            {"name": "ButtonPlay", "components": [{"type": "Button"}]},
            {"name": "Status", "components": [{"type": "Text"}]}]})")
                     ->GetComponent<LoginControl>();
        // The start-up check it sent has nowhere to go: let it fail before the test drives the reply.
        testing::internal::CaptureStderr();
        // The loop ends as soon as no request is in flight, and after 200 rounds of 10 ms, about
        // two seconds, at the latest. The sleep gives the request real time to fail, which engine
        // ticks alone do not.
        for (int i = 0; i < 200 && platform::Http::InFlight() > 0; ++i) {
            platform::Engine::Get().Tick(0.05f);
            usleep(10000);
        }
        testing::internal::GetCapturedStderr();
    }
    void TearDown() override {
        platform::Settings::Set(saved_);
        platform::Application::persistentDataPath = savedData_;
        platform::StoreSdk::Get().Reset();
        ControlsFixture::TearDown();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) platform::Engine::Get().Tick(0.05f);
    }
    std::string Status() const { return login_->m_Text->text; }

    ScratchDir scratch_{"vg-login"};
    std::string savedData_;
    platform::Settings saved_;
    LoginControl* login_ = nullptr;
};

TEST_F(LoginControlTest, AStoreSdkThatCannotStartSaysSoInsteadOfWaiting) {
    // Working on a copy changes one setting and leaves the others as they were; TearDown puts the
    // saved set back.
    platform::Settings s = saved_;
    s.storeClientToken = "";
    platform::Settings::Set(s);
    testing::internal::CaptureStderr();
    login_->CallGetCheckAnti(true, R"({"Times":1767139200})", 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Status(), "数据初始化失败");
    EXPECT_NE(err.find("storeClientToken"), std::string::npos) << err;
    EXPECT_EQ(err.find("VgStoreToken"), std::string::npos) << err;  // never the secret itself
    // A second of frames gives a delayed check the chance to start, so the count of 0 means that
    // none was begun.
    Run(1.0f);
    EXPECT_EQ(platform::StoreSdk::Get().checksStarted(), 0);
}

TEST_F(LoginControlTest, TheRetryCodeShowsTheStoresMessageByTheButton) {
    // The result has to be set before the reply is delivered, because the reply is what starts the
    // check. Run then gives it the frames to arrive.
    platform::StoreSdk::Get().SetFirstResult(platform::StoreSdk::kCodeRetry);
    login_->CallGetCheckAnti(true, R"({"Times":1767139200})", 0);
    Run(1.0f);
    EXPECT_TRUE(login_->m_ButtonPlay->activeSelf());
    EXPECT_EQ(Status(), "实名认证未完成，请完成认证后重试");
    // Pressing the button starts the next attempt, so the old message and the button itself both
    // go away.
    login_->OnButtonPlay();
    EXPECT_FALSE(login_->m_ButtonPlay->activeSelf());
    EXPECT_EQ(Status(), "");
}

TEST_F(LoginControlTest, AnUndecodableReplyIsExplainedOnStderr) {
    testing::internal::CaptureStderr();
    // Times is a word here where the other tests send a number. The player sees the same status as
    // for an SDK that cannot start, so the text on stderr is what tells the two apart.
    login_->CallGetCheckAnti(true, "{\"Times\":\"soon\"}", 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Status(), "数据初始化失败");
    EXPECT_NE(err.find("does not decode"), std::string::npos) << err;
}

}  // namespace
