#include "engine/core/Random.h"

#include <mutex>
#include <random>

#include "engine/core/UniformBelow.h"

namespace nf {

namespace {

// std::mt19937_64 is fully specified by the standard, so a seed gives the same numbers on every
// platform; the distributions are our own for the same reason.
struct RandomState {
    std::mutex mutex;
    std::mt19937_64 engine{std::random_device{}()};

    static RandomState& Get() {
        static RandomState state;
        return state;
    }

    uint64_t Next() {
        std::lock_guard lock(mutex);
        return engine();
    }

    // Uniform in [0, bound), bound > 0.
    uint64_t Below(uint64_t bound) {
        std::lock_guard lock(mutex);
        return UniformBelow(engine, bound);
    }
};

}  // namespace

void Random::Seed(uint64_t seed) {
    RandomState& state = RandomState::Get();
    std::lock_guard lock(state.mutex);
    state.engine.seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(RandomState::Get().Below(span)));
}

float Random::Range(float min, float max) {
    const float t = value();
    const float result = min + (max - min) * t;
    // Rounding may step just past an end; the range is inclusive of both ends and nothing beyond.
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    return result < low ? low : (result > high ? high : result);
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps: every step is a float exactly, 0 and 1 included.
    constexpr float kSteps = static_cast<float>((1u << 24) - 1);
    return static_cast<float>(RandomState::Get().Next() >> 40) / kSteps;
}

}  // namespace nf
