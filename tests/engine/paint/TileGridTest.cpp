/*
 * Checks a spatial index of boxes against brute force. Random boxes go into a grid, random query
 * boxes are passed to its callback search, and a counter for each box is compared with a direct
 * overlap test. The grid may also report boxes that miss the query, since those are only required
 * not to come twice. A second test covers grids that have nothing to report.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/paint/TileGrid.h"

namespace nf {
namespace {

// Intervals are closed, so boxes that merely share a face or an edge count as overlapping.
bool Overlap(const Vector3& aMin, const Vector3& aMax, const Vector3& bMin, const Vector3& bMax) {
    return glm::all(glm::lessThanEqual(aMin, bMax)) && glm::all(glm::lessThanEqual(bMin, aMax));
}

// Boxes over a curved shell and over a flat board (one axis of zero extent), each query checked
// against testing every box: every overlapping box is reported, and none twice.
TEST(TileGrid, ReportsEveryOverlappingBoxOnce) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1), size(0.01f, 0.3f);
    for (const bool flat : {false, true}) {
        std::vector<Vector3> mins, maxs;
        for (int i = 0; i < 500; ++i) {
            Vector3 c(unit(random), flat ? 0 : unit(random), unit(random));
            Vector3 half(size(random), flat ? 0 : size(random), size(random));
            mins.push_back(c - half);
            maxs.push_back(c + half);
        }
        // Min lies above max, so Overlap could accept this box only for a query reaching from 0 or
        // below to 1 or above. Query sides are at most 0.6 long, so that never happens here.
        mins.push_back(Vector3(1));  // an empty box: reached by nothing
        maxs.push_back(Vector3(0));
        const TileGrid grid(mins, maxs);
        for (int q = 0; q < 200; ++q) {
            const Vector3 c(unit(random) * 1.3f, flat ? unit(random) * 0.1f : unit(random) * 1.3f, unit(random) * 1.3f);
            const Vector3 lo = c - Vector3(size(random)), hi = c + Vector3(size(random));
            std::vector<int> seen(mins.size(), 0);
            grid.ForEachNear(lo, hi, [&](uint32_t box) { ++seen[box]; });
            for (std::size_t i = 0; i < mins.size(); ++i) {
                ASSERT_LE(seen[i], 1) << "box " << i << " flat " << flat;
                if (Overlap(mins[i], maxs[i], lo, hi)) {
                    ASSERT_EQ(seen[i], 1) << "box " << i << " flat " << flat;
                }
            }
            EXPECT_EQ(seen.back(), 0);
        }
    }
}

TEST(TileGrid, WithoutBoxesReportsNothing) {
    int reported = 0;
    TileGrid().ForEachNear(Vector3(-1), Vector3(1), [&](uint32_t) { ++reported; });
    TileGrid({Vector3(1)}, {Vector3(0)}).ForEachNear(Vector3(-9), Vector3(9), [&](uint32_t) { ++reported; });
    EXPECT_EQ(reported, 0);
}

}  // namespace
}  // namespace nf
