#include "data/PseudoRandom.h"

#include <limits>

namespace nf {

PseudoRandom::PseudoRandom(int seed) : m_Engine(static_cast<std::mt19937::result_type>(seed)) {}

int PseudoRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(m_Engine);
}

int PseudoRandom::Next() {
    return Next(0, std::numeric_limits<int>::max());
}

}  // namespace nf
