// The tick counter, the start-up build's order and pauses, and the kept root across scenes.
#include <gtest/gtest.h>

#include "Configs/GameConfig.h"
#include "Controls/PrivacyControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"

using platform::Engine;

// One GameConfig runs through all four rows, so each row starts from the remainder the row before
// it left. 2.5 s counts one second and keeps 1.5; 0.02 more makes 1.52, which counts again and
// keeps 0.52. The last row brings 0.82 up to 1, where the count rises and nothing is left.
TEST(GameConfigTimer, OneSecondAtMostPerFrame) {
    GameConfig g;
    struct Row {
        float dt;
        int timer;
        float left;
    };
    const Row rows[] = {{2.5f, 1, 1.5f}, {0.02f, 2, 0.52f}, {0.3f, 2, 0.82f}, {0.18f, 3, 0.0f}};
    for (const Row& r : rows) {
        g.AdvanceTimer(r.dt);
        EXPECT_EQ(g.m_CurrentTimer, r.timer);
        EXPECT_NEAR(g.m_SecondTimer, r.left, 1e-5f);
    }
}

TEST(GameConfigTimer, TuningValues) {
    GameConfig g;
    EXPECT_EQ(g.m_NewTaskLayerNum, 150);
    EXPECT_EQ(g.SavedInterval, 5);
    EXPECT_EQ(g.m_NewMapCoin, 1e13);
    EXPECT_EQ(g.m_CurrentTimer, 0);
}

class GameConfigScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        platform::Resources::root = VG_SOURCE_DIR "/resources";
    }
    void TearDown() override { Engine::Get().Reset(); }
};

TEST_F(GameConfigScene, ConsentOnlyAfterAllStepsAndTenPauses) {
    ASSERT_TRUE(Engine::Get().LoadSceneNow("Init"));
    ASSERT_NE(GameConfig::Instance, nullptr);
    ASSERT_NE(PrivacyControl::Instance, nullptr);
    GameConfig* g = GameConfig::Instance;
    EXPECT_EQ(g->m_InitStep, 1);  // the first step runs as the component wakes
    const float dt = 1.0f / 45.0f;
    double t = 0;
    // The 5 s limit ends the loop if the consent window does not show, so a broken sequence fails
    // the checks below and does not hang.
    while (!PrivacyControl::Instance->m_Shown && t < 5) {
        Engine::Get().Tick(dt);
        t += dt;
    }
    EXPECT_TRUE(PrivacyControl::Instance->m_Shown);
    EXPECT_EQ(g->m_InitStep, 11);
    EXPECT_GE(t, 1.0 - 1e-6);  // ten pauses of 0.1 s
    // 0.1 s is 4.5 frames of 1/45 s, so a pause may end up to one frame late; ten pauses allow ten
    // frames.
    EXPECT_LT(t, 1.0 + 10 * dt + 1e-6);
}

TEST_F(GameConfigScene, SurvivesSceneLoadsWithItsCounter) {
    ASSERT_TRUE(Engine::Get().LoadSceneNow("Init"));
    GameConfig* g = GameConfig::Instance;
    for (int i = 0; i < 90; ++i) Engine::Get().Tick(1.0f / 45.0f);
    int before = g->m_CurrentTimer;
    EXPECT_GE(before, 1);
    ASSERT_TRUE(Engine::Get().LoadSceneNow("Init"));  // a second copy of the scene
    EXPECT_NE(GameConfig::Instance, nullptr);
    // The handle is made from the pointer taken before the second load, so it asks about the first
    // component, whichever one Instance names by then.
    platform::Handle<GameConfig> h(g);
    EXPECT_TRUE(h);
}
