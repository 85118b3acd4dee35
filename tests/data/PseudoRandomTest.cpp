/*
 * Checks that PseudoRandom gives fixed sequences for given seeds and keeps its results within the
 * range asked for, maximum excluded. Each draw moves the generator on, so the pinned values hold
 * for this order of calls and no other.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "data/PseudoRandom.h"

namespace nf::test {
namespace {

// Pinned draws: a change of algorithm or standard library that alters a seeded sequence fails here.
TEST(PseudoRandom, ASeedGivesTheSameDrawsEverywhere) {
    struct Case {
        int seed;
        int min, max;
        std::vector<int> draws;
    };
    const Case cases[] = {
        {12345, 0, 100, {92, 89, 31, 13, 18}},
        {-7, 0, 10, {0, 6, 1, 8, 6, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        PseudoRandom rnd(c.seed);
        std::vector<int> draws;
        for (std::size_t i = 0; i < c.draws.size(); ++i) draws.push_back(rnd.Next(c.min, c.max));
        EXPECT_EQ(draws, c.draws);
    }

    // The five draws bring a new generator to the point where the first case ended, and the pins
    // go on from there. Adding or dropping a call would shift them.
    PseudoRandom rnd(12345);
    for (int i = 0; i < 5; ++i) rnd.Next(0, 100);
    EXPECT_EQ(rnd.Next(-50, 50), -47);
    EXPECT_EQ(rnd.Next(-50, 50), -30);
    EXPECT_EQ(rnd.Next(-50, 50), 32);
    EXPECT_EQ(rnd.Next(), 1219180209);
    EXPECT_EQ(rnd.Next(), 1142628624);
}

TEST(PseudoRandom, RangesExcludeTheirMaximumAndEmptyOnesGiveTheMinimum) {
    PseudoRandom rnd(3);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int v = rnd.Next(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // This span is 4,294,967,295, more than an int can hold, so working it out in int would
    // overflow.
    for (int i = 0; i < 100; ++i) ASSERT_LT(rnd.Next(INT_MIN, INT_MAX), INT_MAX);  // the widest span
    for (auto [min, max] : {std::pair{4, 4}, {4, 1}}) EXPECT_EQ(rnd.Next(min, max), min);
}

}  // namespace
}  // namespace nf::test
