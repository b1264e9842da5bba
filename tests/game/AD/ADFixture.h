// Set-up of the ad tests: every table, a login with a server clock, the player hub after its first
// load (so the broker exists and the SDK stand-in has started), and a clean SDK around each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "AD/ADManager.h"
#include "Common/ToolsJson.h"
#include "Configs/GameConfig.h"
#include "Controls/LoginControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "TestSupport.h"
#include "game/Controls/AlertLayer.h"
#include "game/TablesFixture.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/AdSdk.h"

class ADFixture : public TablesFixture {
protected:
    static constexpr int64_t kT0 = 1767139200;  // 2025-12-31 00:00 UTC

    void SetUp() override {
        platform::Engine::Get().Reset();
        platform::AdSdk::Get().Reset();
        GameConfig::Instance = tables_;
        ASSERT_FALSE(scratch_.path().empty());
        user_ = SignIn(scratch_.path(), kT0, login_);
        MakeAlertLayer();
        user_->Init(nullptr);
    }
    void TearDown() override {
        platform::Engine::Get().Reset();
        platform::AdSdk::Get().Reset();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) platform::Engine::Get().Tick(1.0f / 45.0f);
    }
    static void Seconds(double s) { Frames(static_cast<int>(s * 45 + 0.5)); }
    void SetClock(int64_t t) { login_->m_CheckAntiInfo->Times = t; }
    SavedData& Data() { return *user_->GetSData(); }
    ADManager& Ads() { return *user_->GetADManager(); }
    AdSdkManager& Adapter() { return *Ads().m_AdSdkManager; }
    static platform::AdSdk& Sdk() { return platform::AdSdk::Get(); }

    // Runs frames until a video is held (the first load follows the SDK's start).
    void UntilLoaded() {
        for (int i = 0; i < 200 && !Adapter().CheckRewardAd(); ++i) Frames(1);
        ASSERT_TRUE(Adapter().CheckRewardAd());
    }

    // The answers a request got: result, purpose and the game time they came at.
    struct Answer {
        CallbackType result;
        ADType type;
        double at;
    };
    _ADCallback Recorder() {
        return [this](CallbackType r, ADType t) { answers.push_back({r, t, platform::Time::time}); };
    }

    ScratchDir scratch_{"vg-ad"};
    LoginControl* login_ = nullptr;
    UserControl* user_ = nullptr;
    std::vector<Answer> answers;
};
