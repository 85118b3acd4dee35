/*
 * Checks EaseValue at the ends of the range for all eases, at chosen points for some of them, and
 * for the overshoot of the elastic ones. Exact comparison is used at the ends and a tolerance in
 * between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

namespace nf {
namespace {

// Counts on InOutBounce being the last enumerator and on values running from 0 without gaps; an
// ease added after it would go untested.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        // Outside [0, 1] the progress is clamped.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InQuad at 0.5 is 0.5 * 0.5 = 0.25, and OutQuad mirrors it as 1 - 0.25 = 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0877f},   {Ease::OutBack, 0.5f, 1.0877f},  {Ease::OutBounce, 0.5f, 0.7656f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-3f);
    }
}

TEST(EaseTest, ElasticEasesOvershoot) {
    // Starting from the end values means that only overshoot can move them.
    float lowest = 0, highest = 1;
    for (float t = 0.01f; t < 1.0f; t += 0.01f) {
        lowest = std::min(lowest, EaseValue(Ease::InElastic, t));
        highest = std::max(highest, EaseValue(Ease::OutElastic, t));
    }
    EXPECT_LT(lowest, -0.1f);
    EXPECT_GT(highest, 1.1f);
}

}  // namespace
}  // namespace nf
