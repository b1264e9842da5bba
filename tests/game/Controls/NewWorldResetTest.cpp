// The new world's reset and its pending gifts: a reset whose save fails at any write step leaves
// the record and the file as they were and loads nothing; older files read no pending gifts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Common/ToolsJson.h"
#include "Configs/GameConfig.h"
#include "Controls/LoginControl.h"
#include "Controls/UserControl.h"
#include "TestSupport.h"
#include "game/Controls/AlertLayer.h"
#include "game/TablesFixture.h"
#include "platform/engine/Engine.h"
#include "platform/json/Json.h"
#include "platform/services/Files.h"
#include "platform/services/SaveWriter.h"

namespace {

// Each test runs against a fresh engine, a real player record and a real save file in a scratch
// directory. A failed write is forced through the static failStep, and its effect is read three
// ways: from the record, from the file's bytes and from the current scene.
class NewWorldResetTest : public TablesFixture {
protected:
    static void SetUpTestSuite() {
        platform::Resources::root = VG_SOURCE_DIR "/resources";
        TablesFixture::SetUpTestSuite();
    }

    void SetUp() override {
        platform::Engine::Get().Reset();
        GameConfig::Instance = tables_;
        platform::Application::persistentDataPath = scratch_.path();
        // Both paths point into the scratch directory before Init runs, so what is saved lands
        // there and SaveText reads the same file that ToolsJson does.
        ToolsJson::fullPath = scratch_.path() + "/";
        login_ = platform::Engine::Get().CreateObject("LoginControl")->AddComponent<LoginControl>();
        login_->m_CheckAntiInfo->Times = 1767139200;
        user_ = platform::Engine::Get().CreateObject("UserControl")->AddComponent<UserControl>();
        MakeAlertLayer();
        user_->Init(nullptr);
    }
    void TearDown() override {
        // The forced failure goes first: it is static, so it would otherwise break this Flush and
        // carry over into the next test.
        platform::Files::failStep = platform::Files::Step::None;
        platform::SaveWriter::Flush();
        platform::Engine::Get().Reset();
    }
    std::string SaveText() const {
        std::ifstream in(scratch_.path() + "/SData.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    SavedData& Data() { return *user_->GetSData(); }

    ScratchDir scratch_{"vg-reset"};
    LoginControl* login_ = nullptr;
    UserControl* user_ = nullptr;
};

TEST_F(NewWorldResetTest, AFailedSaveAtAnyStepChangesNothing) {
    using Step = platform::Files::Step;
    Data().GoldenCoin = 2e13;
    Data().MaxLayer = 120;
    Data().IsKillNum = 1234;
    // A good save first, so that there is a file whose bytes a failed reset could damage.
    ASSERT_TRUE(user_->SaveNow("test"));
    const std::string onDisk = SaveText();
    const std::string before = *platform::json::ToJson(Data());
    for (Step step : {Step::Open, Step::Write, Step::Sync, Step::Close, Step::Rename}) {
        platform::Files::failStep = step;
        testing::internal::CaptureStderr();
        user_->NewWorld(ADType::Empty);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(*platform::json::ToJson(Data()), before) << static_cast<int>(step);
        EXPECT_FALSE(Data().IsNewMapReward);
        EXPECT_EQ(SaveText(), onDisk) << static_cast<int>(step);
        EXPECT_EQ(AlertTexts().back(), "未知错误");
        // A scene load may wait for the next frame, so one tick runs before the scene is checked.
        platform::Engine::Get().Tick(0.02f);
        EXPECT_NE(platform::Engine::Get().currentScene(), "Main") << static_cast<int>(step);
    }
    // The same call with no forced failure goes through, which shows that the loop's refusals came
    // from the failing step alone.
    platform::Files::failStep = Step::None;
    user_->NewWorld(ADType::Empty);
    auto saved = ToolsJson::LoadJsonFile<SavedData>("SData.txt");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->IsNewMapReward);
    EXPECT_EQ(saved->IsGameState, GameState::ReStartGame);
    EXPECT_EQ(saved->IsKillNum, 1234);
}

TEST_F(NewWorldResetTest, OlderFilesHaveNoPendingGiftsAndTheFlagIsWrittenLast) {
    Data().IsNewMapReward = true;
    std::string text = *platform::json::ToJson(Data());
    const std::string tail = ",\"IsNewMapReward\":true}";
    ASSERT_GE(text.size(), tail.size());
    // The size check above matters because sizes are unsigned: with a shorter text the subtraction
    // would wrap round. Cutting this tail only leaves valid JSON while the flag is the last member
    // written.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    text.replace(text.size() - tail.size(), tail.size(), "}");
    std::string error;
    auto old = platform::json::FromJson<SavedData>(text, &error);
    ASSERT_TRUE(old) << error;
    EXPECT_FALSE(old->IsNewMapReward);
}

}  // namespace
