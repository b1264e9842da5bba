// The root of the game data: owns every built-in table, builds them at start-up over several
// frames, and counts whole game seconds for everything that works once per second.
#pragma once

#include "Configs/ADLevelConfig.h"
#include "Configs/AchievementConfig.h"
#include "Configs/AudioClipConfig.h"
#include "Configs/BuildingConfig.h"
#include "Configs/BuildingLevelConfig.h"
#include "Configs/DungeonConfig.h"
#include "Configs/HeroConfig.h"
#include "Configs/HeroLevelConfig.h"
#include "Configs/IconConfig.h"
#include "Configs/ItemConfig.h"
#include "Configs/ItemLevelConfig.h"
#include "Configs/MonsterConfig.h"
#include "Configs/NumberSystemConfig.h"
#include "Configs/SkillConfig.h"
#include "Configs/SkillLevelConfig.h"
#include "Configs/StoreConfig.h"
#include "Configs/TCConfig.h"
#include "Configs/TaskConfig.h"
#include "Configs/TextConfig.h"
#include "platform/engine/Component.h"

class GameConfig : public platform::Component {
    VG_COMPONENT(GameConfig)
public:
    static inline GameConfig* Instance = nullptr;

    GameConfig();
    ~GameConfig() override;

    HeroConfig m_HeroConfig;
    HeroLevelConfig m_HeroLevelConfig;
    ItemConfig m_ItemConfig;
    ItemLevelConfig m_ItemLevelConfig;
    MonsterConfig m_MonsterConfig;
    DungeonConfig m_DungeonConfig;
    BuildingConfig m_BuildingConfig;
    BuildingLevelConfig m_BuildingLevelConfig;
    SkillConfig m_SkillConfig;
    SkillLevelConfig m_SkillLevelConfig;
    StoreConfig m_StoreConfig;
    ADLevelConfig m_ADLevelConfig;
    AchievementConfig m_AchievementConfig;
    TaskConfig m_TaskConfig;
    IconConfig m_IconConfig;
    NumberSystemConfig m_NumberSystemConfig;
    TextConfig m_TextConfig;
    AudioClipConfig m_AudioClipConfig;
    TCConfig m_TCConfig;
    int m_NewTaskLayerNum = 0;
    int SavedInterval = 0;
    int m_CurrentTimer = 0;
    double m_NewMapCoin = 0;
    float m_SecondTimer = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The start-up build: eleven steps, a 0.1 s pause after each of the first ten.
    platform::Routine InitConifig();
    // Every table's Init in build order, without pauses (tools and tests).
    void InitAllTables();

    // Advances the tick counter by one frame of dt seconds (at most one second per frame).
    void AdvanceTimer(float dt);

    double GetRewardGoldenCoin(double val);
    double Get5010001Coin();

    int m_InitStep = 0;  // build steps done so far
};
