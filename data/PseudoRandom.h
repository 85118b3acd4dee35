#pragma once
#include <random>

namespace nf {

// A seeded pseudo-random generator of its own, for callers that want a private sequence
// (the list shuffle creates one from the engine's random source when none is passed). A seed gives
// the same draws with every standard library.
class PseudoRandom {
public:
    explicit PseudoRandom(int seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // Uniform non-negative integer.
    int Next();

private:
    std::mt19937 m_Engine;
};

}  // namespace nf
