#pragma once
#include <cstdint>

namespace nf {

// The one seedable random source of the game (headless runs are reproducible with --seed).
class Random {
public:
    static void Seed(uint64_t seed);
    // Integer in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Float in [min, max] (inclusive both ends).
    static float Range(float min, float max);
    // Float in [0, 1].
    static float value();
};

}  // namespace nf
