// The base of the fixtures on the real tables: every table, built once a suite (that takes a
// while) and current until the suite ends, and a fresh player record on them.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"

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

    static inline GameConfig* tables_ = nullptr;
};
