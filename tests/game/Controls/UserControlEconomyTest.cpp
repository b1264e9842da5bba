// Currencies, rewards, chests, bonds and daily counters on the player state.
#include <gtest/gtest.h>

#include "Configs/GameConfig.h"
#include "game/Controls/AlertLayer.h"
#include "Controls/UserControl.h"
#include "platform/engine/Engine.h"

using platform::Engine;

namespace {

class EconomyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables_ = new GameConfig();
        GameConfig::Instance = tables_;
        tables_->InitAllTables();
    }
    static void TearDownTestSuite() {
        GameConfig::Instance = nullptr;
        delete tables_;
    }
    void SetUp() override {
        Engine::Get().Reset();
        GameConfig::Instance = tables_;
        user_ = Engine::Get().CreateObject("UserControl")->AddComponent<UserControl>();
        MakeAlertLayer();
        user_->m_SData = std::make_unique<SavedData>();
        user_->m_SData->CheckData();
    }
    void TearDown() override { Engine::Get().Reset(); }

    SavedData& Data() { return *user_->GetSData(); }

    static inline GameConfig* tables_ = nullptr;
    UserControl* user_ = nullptr;
};

TEST_F(EconomyTest, ReadAccessors) {
    Data().GoldenIngot = -7;
    EXPECT_EQ(user_->GetGoldenIngot(), 0);
    EXPECT_EQ(Data().GoldenIngot, 0);
    Data().GoldenIngot = 12;
    EXPECT_EQ(user_->GetGoldenIngot(), 12);

    Data().Ruby = 3;
    Data().MagicArrayNum = 2;
    Data().HkillNum = 41;
    EXPECT_EQ(user_->GetRuby(), 3.0);
    EXPECT_EQ(user_->GetMagicArrayNum(), 2);
    EXPECT_EQ(user_->GetKillNum(), 41.0);

    // The repaired record holds every row; the lookups hand out the saved entry itself.
    ASSERT_FALSE(user_->GetHeroDatas().empty());
    int hero = user_->GetHeroDatas().begin()->first;
    EXPECT_EQ(user_->GetHeroDatas(hero), &Data().HeroDatas[hero]);
    int item = user_->GetItemDatas().begin()->first;
    EXPECT_EQ(user_->GetItemDatas(item), &Data().ItemDatas[item]);
    int building = user_->GetBuildingDatas().begin()->first;
    EXPECT_EQ(user_->GetBuildingDatas(building), &Data().BuildingDatas[building]);
    EXPECT_EQ(&user_->GetFetterDatas(), &Data().FetterDatas);
    EXPECT_EQ(user_->GetHeroDatas(-1), nullptr);
    EXPECT_EQ(user_->GetItemDatas(0), nullptr);
    EXPECT_EQ(user_->GetBuildingDatas(1), nullptr);

    user_->m_SData.reset();
    EXPECT_EQ(user_->GetGoldenIngot(), 0);
    EXPECT_TRUE(user_->GetHeroDatas().empty());
    EXPECT_EQ(user_->GetItemDatas(item), nullptr);
}

}  // namespace
