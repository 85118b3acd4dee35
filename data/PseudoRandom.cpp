/*
 * Draws integers from a seeded Mersenne Twister through UniformBelow.
 */
#include "data/PseudoRandom.h"

#include <cstdint>
#include <limits>

#include "engine/core/UniformBelow.h"

namespace nf {

PseudoRandom::PseudoRandom(int seed) : m_Engine(static_cast<std::mt19937::result_type>(seed)) {}

int PseudoRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The subtraction is done in 64 bits because it can overflow int: from -2147483648 to
    // 2147483647 the span is 4294967295, which still fits uint32_t.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(UniformBelow(m_Engine, span)));
}

int PseudoRandom::Next() {
    return Next(0, std::numeric_limits<int>::max());
}

}  // namespace nf
