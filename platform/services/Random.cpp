// mt19937_64 with our own mapping to ranges, so a seed gives the same draws on every build.
#include "platform/services/Random.h"

#include <algorithm>
#include <limits>
#include <random>

namespace platform {

namespace {

// Turns raw 64-bit engine output into ranged draws and routes them to the current source.
// Random::Range settles the bounds first, then asks Current, which prefers a scripted source and
// otherwise uses the one built-in Generator. ScriptedRandom falls back to that same Generator when
// a queue is empty, so those draws advance the shared sequence that Seed restarts.
class Generator : public RandomSource {
public:
    std::mt19937_64 engine{0x5eed5eedULL};

    int NextInt(int minInclusive, int maxExclusive) override {
        // Widened before subtracting, since the full int range spans 4294967295, too much for an
        // int. Equal bounds would give a span of 0 and a division by zero, so Range returns before
        // that.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        // Reject the top partial block so every value is equally likely.
        const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
        uint64_t r;
        do r = engine();
        while (r >= limit);
        // With bounds 1 and 7 the span is 6; a raw draw of 20 leaves 2 and gives 3.
        return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
    }

    float NextFloat(float minInclusive, float maxInclusive) override {
        // 24 bits over 2^24 - 1 steps: 0 and 1 are both reachable.
        const double u = static_cast<double>(engine() >> 40) / static_cast<double>((1u << 24) - 1);
        const double v = minInclusive + u * (static_cast<double>(maxInclusive) - minInclusive);
        // Rounding to float may step past a bound, hence the clamp.
        return std::clamp(static_cast<float>(v), minInclusive, maxInclusive);
    }
};

Generator& BuiltIn() {
    static Generator g;
    return g;
}

std::shared_ptr<RandomSource>& Scripted() {
    static std::shared_ptr<RandomSource> s;
    return s;
}

RandomSource& Current() { return Scripted() ? *Scripted() : static_cast<RandomSource&>(BuiltIn()); }

}  // namespace

void Random::Seed(uint64_t n) {
    BuiltIn().engine.seed(n);
    Scripted().reset();
}

void Random::SetSource(std::shared_ptr<RandomSource> source) { Scripted() = std::move(source); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return Current().NextInt(min, max);
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    if (max == min) return min;
    return Current().NextFloat(min, max);
}

int ScriptedRandom::NextInt(int minInclusive, int maxExclusive) {
    if (ints.empty()) return BuiltIn().NextInt(minInclusive, maxExclusive);
    int v = ints.front();
    ints.pop_front();
    // The value is used up even when clamped: a queued 9 in [0, 6) gives 5.
    return std::clamp(v, minInclusive, maxExclusive - 1);
}

float ScriptedRandom::NextFloat(float minInclusive, float maxInclusive) {
    if (floats.empty()) return BuiltIn().NextFloat(minInclusive, maxInclusive);
    float v = floats.front();
    floats.pop_front();
    return std::clamp(v, minInclusive, maxInclusive);
}

}  // namespace platform
