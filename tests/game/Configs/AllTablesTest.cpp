// The start-up build fills all nineteen tables: after the routine has run, each one holds
// the rows its table states.
#include <gtest/gtest.h>

#include "Configs/GameConfig.h"
#include "Controls/PrivacyControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"

using platform::Engine;

TEST(AllTables, TheStartUpBuildFillsEveryTable) {
    // Starts from an empty engine, so objects left by an earlier test in the same process cannot
    // take part in this build.
    Engine::Get().Reset();
    platform::Resources::root = VG_SOURCE_DIR "/resources";
    platform::GameObject* root = Engine::Get().CreateObject("GameConfig");
    root->AddComponent<GameConfig>();  // wakes and starts the build routine
    GameConfig& g = *GameConfig::Instance;
    // The build is spread over ticks and reports its progress in m_InitStep, with 11 as the
    // finished state. The cap of 60 ticks makes a stalled build end in a failed assertion instead
    // of an endless loop.
    for (int i = 0; i < 60 && g.m_InitStep < 11; ++i) Engine::Get().Tick(1.0f / 45.0f);
    // Stops the test here if the build did not finish, since the counts below mean nothing for
    // half-filled tables.
    ASSERT_EQ(g.m_InitStep, 11);

    EXPECT_EQ(g.m_HeroConfig.GetHeroInfos().size(), 37u);
    EXPECT_EQ(g.m_HeroLevelConfig.m_WarriorLevel.size(), 10001u);
    EXPECT_EQ(g.m_HeroLevelConfig.m_SoldierLevel.size(), 13001u);
    EXPECT_EQ(g.m_ItemConfig.GetItemInfos().size(), 73u);
    EXPECT_EQ(g.m_ItemLevelConfig.m_ItemLevel.size(), 73u);
    EXPECT_EQ(g.m_MonsterConfig.m_Monsters.size(), 41u);
    // This is the number of layers, which equals the deepest layer because they run from 1 to 1401
    // without a gap.
    EXPECT_EQ(g.m_DungeonConfig.GetDungeonMaxLevel(), 1401);
    EXPECT_EQ(g.m_BuildingConfig.GetBuildingInfo().size(), 12u);
    EXPECT_EQ(g.m_BuildingLevelConfig.m_BuildingLevel.size(), 12u);
    EXPECT_EQ(g.m_SkillConfig.GetSkillInfos().size(), 122u);
    EXPECT_EQ(g.m_SkillLevelConfig.m_SkillLevel.size(), 122u);
    EXPECT_EQ(g.m_StoreConfig.GetStoreInfo().size(), 8u);
    EXPECT_EQ(g.m_ADLevelConfig.m_ADLevel.size(), 12u);
    EXPECT_EQ(g.m_AchievementConfig.GetAch().size(), 7u);
    EXPECT_EQ(g.m_TaskConfig.GetTaskInfos().size(), 14u);
    EXPECT_EQ(g.m_TaskConfig.GetAbyssInfos().size(), 13u);
    EXPECT_FALSE(g.m_IconConfig.m_Icons.empty());
    EXPECT_EQ(g.m_NumberSystemConfig.m_NumbaerInfos.size(), 102u);
    EXPECT_FALSE(g.m_TextConfig.m_Text.empty());
    EXPECT_EQ(g.m_AudioClipConfig.m_AudioClipInfos.size(), 11u);
    // One config object holds two separate tables, so both are counted.
    EXPECT_EQ(g.m_TCConfig.GetTCs().size(), 10u);
    EXPECT_EQ(g.m_TCConfig.GetFetters().size(), 81u);
    Engine::Get().Reset();
}
