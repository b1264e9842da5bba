// The base of the fixtures on the real tables: every table, built once a suite (that takes a
// while) and current until the suite ends.
#pragma once

#include <gtest/gtest.h>

#include "Configs/GameConfig.h"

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

    static inline GameConfig* tables_ = nullptr;
};
