// The one shared random generator of the game: seedable, and replaceable by a scripted source
// so that tests can fix every draw. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

namespace platform {

// Where draws come from; the built-in generator or a test's script.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number in [minInclusive, maxExclusive); called only with min < max.
    virtual int NextInt(int minInclusive, int maxExclusive) = 0;
    // A number in [minInclusive, maxInclusive]; called only with min <= max.
    virtual float NextFloat(float minInclusive, float maxInclusive) = 0;
};

class Random {
public:
    Random() = delete;

    // Restarts the built-in generator from n (and drops a scripted source).
    static void Seed(uint64_t n);
    // Draws go to source from now on; nullptr returns to the built-in generator.
    static void SetSource(std::shared_ptr<RandomSource> source);

    // Uniform in [min, max); max <= min gives min.
    static int Range(int min, int max);
    // Uniform in [min, max], both reachable; reversed bounds are swapped.
    static float Range(float min, float max);
};

// A source that hands out queued values, clamped into the asked range; when a queue is empty
// it falls back to the built-in generator.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> ints;
    std::deque<float> floats;
    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;
};

}  // namespace platform
