// The batch-upgrade multiplier cycle and its labels.
#include <gtest/gtest.h>

#include "Common/GameFun.h"
#include "Configs/GameConfig.h"

TEST(GameFun, HotCyclesAndLabels) {
    GameConfig g;
    GameConfig::Instance = &g;
    g.m_TextConfig.Init();
    int h = 1;
    std::vector<int> seen;
    // Each result feeds the next call, so the sixth step shows the wrap from 99999 to 1 and on to
    // 10.
    for (int i = 0; i < 6; ++i) seen.push_back(h = GameFun::Hot(h));
    EXPECT_EQ(seen, (std::vector<int>{10, 100, 1000, 99999, 1, 10}));
    // Values outside the cycle restart it at 1.
    EXPECT_EQ(GameFun::Hot(-1), 1);
    EXPECT_EQ(GameFun::Hot(5), 1);
    EXPECT_EQ(GameFun::GetHotNum(99999), "MAX");
    EXPECT_EQ(GameFun::GetHotNum(-1), "AI");
    EXPECT_EQ(GameFun::GetHotNum(10), "x10");
    EXPECT_EQ(GameFun::GetHotNum(1), "x1");
    GameConfig::Instance = nullptr;
}
