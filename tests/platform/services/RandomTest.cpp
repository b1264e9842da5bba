// The shared generator: seeding, ranges and the scripted source.
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <memory>

using platform::Random;

namespace {

// Checks the bounds of real draws from the shared generator, then swaps in scripted values. The
// source outlives a single test, so TearDown sets it to null to keep a script from leaking into
// the next one.
class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::SetSource(nullptr); }
};

TEST_F(RandomTest, RangesAndDegenerateBounds) {
    Random::Seed(3);
    int seen[5] = {};
    for (int i = 0; i < 5000; ++i) {
        const int r = Random::Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        // The range is half-open, -2 to 2, and adding 2 maps a draw of -2 to seen[0].
        ++seen[r + 2];
        const float f = Random::Range(2.5f, 2.75f);
        ASSERT_GE(f, 2.5f);
        ASSERT_LE(f, 2.75f);
    }
    for (int n : seen) EXPECT_GT(n, 800);  // about 1000 each
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST_F(RandomTest, ScriptedSourceThenBackToTheGenerator) {
    auto script = std::make_shared<platform::ScriptedRandom>();
    script->ints = {7, 50};
    script->floats = {-9.0f};
    Random::SetSource(script);
    EXPECT_EQ(Random::Range(0, 10), 7);
    EXPECT_EQ(Random::Range(0, 10), 9);  // clamped into the range
    // With the bounds reversed, the scripted -9 lies below both and comes out as -3, the smaller.
    EXPECT_EQ(Random::Range(-1.0f, -3.0f), -3.0f);
    Random::Seed(5);  // seeding drops the script
    const int a = Random::Range(0, 1 << 30);
    Random::Seed(5);
    EXPECT_EQ(Random::Range(0, 1 << 30), a);
}

}  // namespace
