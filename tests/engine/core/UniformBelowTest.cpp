#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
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

namespace {

// The portable product against known values, and against the compiler's 128-bit integer where it has one.
TEST(MultiplyWide, GivesTheFullProduct) {
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    struct Case {
        uint64_t a, b;
        WideProduct product;
    };
    const std::vector<Case> cases = {
        {0, kMax, {0, 0}},
        {1, kMax, {0, kMax}},
        {kMax, kMax, {kMax - 1, 1}},
        {uint64_t{1} << 32, uint64_t{1} << 32, {1, 0}},
        {0xffffffffu, 0xffffffffu, {0, 0xfffffffe00000001u}},
        {kMax, 2, {1, kMax - 1}},
        {0x123456789abcdef0u, 0x0fedcba987654321u, {0x0121fa00ad77d742u, 0x2236d88fe5618cf0u}},
    };
    for (const Case& c : cases) EXPECT_EQ(MultiplyWide(c.a, c.b), c.product) << c.a << " x " << c.b;
#if defined(__SIZEOF_INT128__)
    std::mt19937_64 words(18);
    for (int i = 0; i < 10000; ++i) {
        const uint64_t a = words() >> (i % 64), b = words() >> ((i / 64) % 64);
        const unsigned __int128 wide = static_cast<unsigned __int128>(a) * b;
        ASSERT_EQ(MultiplyWide(a, b), (WideProduct{static_cast<uint64_t>(wide >> 64), static_cast<uint64_t>(wide)}))
            << a << " x " << b;
    }
#endif
}

// Fixed draws of the shipped generator: a seed gives these numbers on every target.
TEST(UniformBelow, SixtyFourBitDrawsAreTheSameEverywhere) {
    std::mt19937_64 generator(5);
    std::vector<uint64_t> draws;
    for (uint64_t bound : {uint64_t{10}, uint64_t{1000003}, uint64_t{1} << 40, std::numeric_limits<uint64_t>::max()})
        draws.push_back(UniformBelow(generator, bound));
    EXPECT_EQ(draws, (std::vector<uint64_t>{6, 38494, 247707387969u, 12468748035862044897u}));
}

}  // namespace
