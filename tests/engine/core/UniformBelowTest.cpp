#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/UniformBelow.h"

using namespace nf;

namespace {

// Hands out the given words in order.
template <class Word>
struct ScriptedWords {
    using result_type = Word;
    static constexpr Word min() { return 0; }
    static constexpr Word max() { return std::numeric_limits<Word>::max(); }
    Word operator()() { return words.at(next++); }

    std::vector<Word> words;
    std::size_t next = 0;
};

// With bound 3 a zero word is the one draw that would favour 0 (2^w mod 3 = 1): it is drawn again.
template <class Word>
void ExpectRejectsTheBiasedDraw() {
    ScriptedWords<Word> generator{{0, std::numeric_limits<Word>::max()}};
    EXPECT_EQ(UniformBelow(generator, Word{3}), 2u);
    EXPECT_EQ(generator.next, 2u);

    // An accepted draw gives the high word of draw × bound. With bound 10, 2^(w-1) × 10 leaves a low
    // word of 0, below the threshold 2^w mod 10 = 6, so that draw is rejected and one past it is not.
    const Word middle = (Word{1} << (std::numeric_limits<Word>::digits - 1)) + 1;
    ScriptedWords<Word> accepted{{std::numeric_limits<Word>::max(), middle}};
    EXPECT_EQ(UniformBelow(accepted, Word{10}), 9u);
    EXPECT_EQ(UniformBelow(accepted, Word{10}), 5u);
    ScriptedWords<Word> rejected{{middle - 1, 1}};
    EXPECT_EQ(UniformBelow(rejected, Word{10}), 0u);
    EXPECT_EQ(rejected.next, 2u);
}

TEST(UniformBelow, ThirtyTwoBitWordsRejectTheBiasedDraw) { ExpectRejectsTheBiasedDraw<uint32_t>(); }

TEST(UniformBelow, SixtyFourBitWordsRejectTheBiasedDraw) { ExpectRejectsTheBiasedDraw<uint64_t>(); }

}  // namespace
