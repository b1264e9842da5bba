// The knock-back preset: it stops what moved the hero, bounces its world x home in 0.6 s and
// reports once.
#include "Common/ToolsTween.h"
#include "ControlsFixture.h"

using ToolsTweenTest = ControlsFixture;

TEST_F(ToolsTweenTest, KnockBackStopsOtherTweensAndCallsBackOnceAfterItsTime) {
    platform::GameObject* layer = Build(R"({"name": "Layer", "position": [0, -12, 0],
        "children": [{"name": "Hero", "position": [20, 0.5, -2]}]})");
    platform::GameObject* hero = layer->Find("Hero");
    int other = 0;
    platform::Tweens::LocalMove(hero->transform(), {30, 0.5f, -2}, 2).OnComplete([&] { ++other; });
    Tick(5);
    float x = hero->transform()->position().x;
    std::vector<CallbackType> calls;
    ToolsTween::CommonMoveX(hero, x - 1, [&](CallbackType t) { calls.push_back(t); });
    EXPECT_EQ(platform::Tweens::ActiveCount(), 1);
    Tick(26);
    EXPECT_TRUE(calls.empty());
    Tick();
    EXPECT_EQ(calls, std::vector<CallbackType>{CallbackType::Confirm});
    EXPECT_FLOAT_EQ(hero->transform()->position().x, x - 1);
    EXPECT_FLOAT_EQ(hero->transform()->position().y, -11.5f);
    Tick(120);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(other, 0);
    // Without a callback, and on nothing.
    ToolsTween::CommonMoveX(hero, x, nullptr);
    ToolsTween::CommonMoveX(nullptr, x, nullptr);
    Tick(30);
    EXPECT_FLOAT_EQ(hero->transform()->position().x, x);
}
