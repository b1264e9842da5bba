// The base of the fixtures on the real tables: every table, built once a suite (that takes a
// while) and current until the suite ends, and a fresh player record on them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Common/ToolsJson.h"
#include "Configs/GameConfig.h"
#include "Controls/LoginControl.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "platform/engine/Engine.h"

class TablesFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables_ = new GameConfig();
        GameConfig::Instance = tables_;
        tables_->InitAllTables();
    }
    static void TearDownTestSuite() {
        GameConfig::Instance = nullptr;
        delete tables_;
        tables_ = nullptr;
    }
    // A new record, repaired as a first load leaves it, and the bonus calculator over it.
    static void FreshRecord(UserControl& user) {
        user.m_SData = std::make_unique<SavedData>();
        user.m_SData->CheckData();
        user.m_CalcManager = std::make_unique<CalcManager>();
        user.m_CalcManager->Init();
    }

    // A first start with its data folder in `dir`: a login at server time `now` and the player hub,
    // not yet loaded (a fixture may add the alert layer before `Init`).
    static UserControl* SignIn(const std::string& dir, int64_t now, LoginControl*& login) {
        platform::Application::persistentDataPath = dir;
        ToolsJson::fullPath = dir + "/";
        platform::Time::realtimeSinceStartup = 0;
        login = platform::Engine::Get().CreateObject("LoginControl")->AddComponent<LoginControl>();
        login->OpenID = "Android_0123456789abcdef0123456789abcdef";
        login->m_CheckAntiInfo->Times = now;
        return platform::Engine::Get().CreateObject("UserControl")->AddComponent<UserControl>();
    }

    static inline GameConfig* tables_ = nullptr;
};
