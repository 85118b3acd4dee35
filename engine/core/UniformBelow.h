#pragma once
#include <cstdint>
#include <limits>

#include "engine/core/WideMultiply.h"

namespace nf {

namespace detail {

// The high and low words of a × b.
inline WideProduct MultiplyWords(uint32_t a, uint32_t b) {
    const uint64_t product = uint64_t{a} * b;
    return {product >> 32, product & 0xffffffffu};
}
inline WideProduct MultiplyWords(uint64_t a, uint64_t b) { return MultiplyWide(a, b); }

// Lemire's multiply-and-reject: the high word of draw × bound, redrawing the few low words that
// would make some results more likely than others.
template <class Word, class Generator>
Word MultiplyAndReject(Generator& generator, Word bound) {
    WideProduct product = MultiplyWords(static_cast<Word>(generator()), bound);
    if (static_cast<Word>(product.low) < bound) {
        const Word threshold = static_cast<Word>(Word{0} - bound) % bound;
        while (static_cast<Word>(product.low) < threshold) product = MultiplyWords(static_cast<Word>(generator()), bound);
    }
    return static_cast<Word>(product.high);
}

}  // namespace detail

// Uniform integer in [0, bound), bound > 0, from a generator of full 32-bit words (std::mt19937) or
// 64-bit words (std::mt19937_64). Unlike std::uniform_int_distribution, whose algorithm each standard
// library picks for itself, this gives the same draws for a seed everywhere.
template <class Generator>
    requires(Generator::min() == 0 && Generator::max() == std::numeric_limits<uint32_t>::max())
uint32_t UniformBelow(Generator& generator, uint32_t bound) {
    return detail::MultiplyAndReject<uint32_t>(generator, bound);
}

template <class Generator>
    requires(Generator::min() == 0 && Generator::max() == std::numeric_limits<uint64_t>::max())
uint64_t UniformBelow(Generator& generator, uint64_t bound) {
    return detail::MultiplyAndReject<uint64_t>(generator, bound);
}

}  // namespace nf
