#pragma once
#include <cstdint>
#include <limits>

namespace nf {

namespace detail {

// Lemire's multiply-and-reject: the high word of draw × bound, redrawing the few low words that
// would make some results more likely than others.
template <class Word, class Wide, class Generator>
Word MultiplyAndReject(Generator& generator, Word bound) {
    Wide product = static_cast<Wide>(static_cast<Word>(generator())) * bound;
    Word low = static_cast<Word>(product);
    if (low < bound) {
        const Word threshold = static_cast<Word>(Word{0} - bound) % bound;
        while (low < threshold) {
            product = static_cast<Wide>(static_cast<Word>(generator())) * bound;
            low = static_cast<Word>(product);
        }
    }
    return static_cast<Word>(product >> std::numeric_limits<Word>::digits);
}

}  // namespace detail

// Uniform integer in [0, bound), bound > 0, from a generator of full 32-bit words (std::mt19937) or
// 64-bit words (std::mt19937_64). Unlike std::uniform_int_distribution, whose algorithm each standard
// library picks for itself, this gives the same draws for a seed everywhere.
template <class Generator>
    requires(Generator::min() == 0 && Generator::max() == std::numeric_limits<uint32_t>::max())
uint32_t UniformBelow(Generator& generator, uint32_t bound) {
    return detail::MultiplyAndReject<uint32_t, uint64_t>(generator, bound);
}

template <class Generator>
    requires(Generator::min() == 0 && Generator::max() == std::numeric_limits<uint64_t>::max())
uint64_t UniformBelow(Generator& generator, uint64_t bound) {
    return detail::MultiplyAndReject<uint64_t, unsigned __int128>(generator, bound);
}

}  // namespace nf
