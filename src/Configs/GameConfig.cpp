/*
 * Awake publishes the component as Instance and starts InitConifig, a routine that builds the
 * tables piece by piece and records its progress in m_InitStep, so a table can be read only once
 * its step is reached. Independently of that, Update turns frame times into the whole-second
 * counter m_CurrentTimer. The two coin getters combine the dungeon table with the player state in
 * UserControl and fall back to fixed values when either is absent.
 */
#include "Configs/GameConfig.h"

#include "Common/OutLog.h"
#include "Controls/PrivacyControl.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(GameConfig);

GameConfig::GameConfig() {
    m_NewTaskLayerNum = 150;
    SavedInterval = 5;
    m_NewMapCoin = 1e13;
}

GameConfig::~GameConfig() {
    // A newer instance may already have taken over the pointer, so it is cleared only while it
    // still refers to this object.
    if (Instance == this) Instance = nullptr;
}

void GameConfig::Awake() {
    Instance = this;
    platform::DontDestroyOnLoad(gameObject());
    platform::Application::targetFrameRate = 45;
    platform::Application::runInBackground = true;
    OutLog::logEnabled = false;
    // The remaining engine options (log off, no screen sleep, loading priority, vsync off,
    // upload slice and buffer) have no counterpart in our engine.
    StartCoroutine(InitConifig());
}

void GameConfig::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameConfig::Update() { AdvanceTimer(platform::Time::deltaTime); }

void GameConfig::AdvanceTimer(float dt) {
    m_SecondTimer += dt;
    if (m_SecondTimer >= 1.0f) {
        // Subtracting a second instead of zeroing keeps the fraction: 0.98 + 0.05 gives 1.03, and
        // 0.03 carries over. After a 2.5 s frame the backlog is worked off one tick per frame.
        m_SecondTimer -= 1.0f;
        m_CurrentTimer += 1;
    }
}

platform::Routine GameConfig::InitConifig() {
    const float pause = 0.1f;
    m_HeroConfig.Init();
    // Raised only after Init has returned, so a value of n means that the first n steps are
    // complete.
    m_InitStep = 1;
    co_await platform::Wait(pause);
    m_HeroLevelConfig.Init();
    m_InitStep = 2;
    co_await platform::Wait(pause);
    m_ItemConfig.Init();
    m_InitStep = 3;
    co_await platform::Wait(pause);
    m_ItemLevelConfig.Init();
    m_InitStep = 4;
    co_await platform::Wait(pause);
    m_MonsterConfig.Init();
    m_InitStep = 5;
    co_await platform::Wait(pause);
    m_DungeonConfig.Init();
    m_InitStep = 6;
    co_await platform::Wait(pause);
    m_BuildingConfig.Init();
    m_InitStep = 7;
    co_await platform::Wait(pause);
    m_BuildingLevelConfig.Init();
    m_InitStep = 8;
    co_await platform::Wait(pause);
    m_SkillConfig.Init();
    m_InitStep = 9;
    co_await platform::Wait(pause);
    m_SkillLevelConfig.Init();
    m_InitStep = 10;
    co_await platform::Wait(pause);
    m_ADLevelConfig.Init();
    m_NumberSystemConfig.Init();
    m_TextConfig.Init();
    m_AudioClipConfig.Init();
    m_IconConfig.Init();
    m_StoreConfig.Init();
    m_TCConfig.Init();
    m_AchievementConfig.Init();
    m_TaskConfig.Init();
    m_InitStep = 11;
    if (PrivacyControl::Instance) PrivacyControl::Instance->Show();
    co_await platform::NextFrame();
}

void GameConfig::InitAllTables() {
    m_HeroConfig.Init();
    m_HeroLevelConfig.Init();
    m_ItemConfig.Init();
    m_ItemLevelConfig.Init();
    m_MonsterConfig.Init();
    m_DungeonConfig.Init();
    m_BuildingConfig.Init();
    m_BuildingLevelConfig.Init();
    m_SkillConfig.Init();
    m_SkillLevelConfig.Init();
    m_ADLevelConfig.Init();
    m_NumberSystemConfig.Init();
    m_TextConfig.Init();
    m_AudioClipConfig.Init();
    m_IconConfig.Init();
    m_StoreConfig.Init();
    m_TCConfig.Init();
    m_AchievementConfig.Init();
    m_TaskConfig.Init();
    m_InitStep = 11;
}

double GameConfig::GetRewardGoldenCoin(double val) {
    int L = (UserControl::Instance ? UserControl::Instance->GetMaxLayer() : 0) - 1;
    // The row read lies one below the highest layer: a maximum of 51 reads layer 50. The flat 10
    // is returned without applying val.
    if (L < 1) return 10;
    const auto* rows = m_DungeonConfig.DungeonInfo(L);
    if (!rows || rows->empty()) return 10;
    return (*rows)[0].coin * val;
}

double GameConfig::Get5010001Coin() {
    // Without a calc manager the factor is 1, which leaves the reward unchanged.
    double item = UserControl::Instance && UserControl::Instance->m_CalcManager
                      ? UserControl::Instance->m_CalcManager->GetItemValue(EffectType::EP40)
                      : 1.0;
    return GetRewardGoldenCoin(120) * item;
}
