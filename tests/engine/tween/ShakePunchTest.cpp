/*
 * Checks shake and punch tweens at two levels: as tweens driven frame by frame through the
 * fixture's world, and as the TweenPath points built for them. The rule running through the tween
 * tests is that the value leaves its rest position and then returns to it exactly, not just
 * nearly. Shakes draw on the global Random, so tests that need repeatable paths seed it first.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenPath.h"
#include "tests/engine/tween/TweenFixture.h"

namespace nf::test {
namespace {

using ShakePunchTest = TweenFixture;

// Far more frames than any tween here needs: a tween that never ends fails instead of hanging.
constexpr int kFrameLimit = 100;

TEST_F(ShakePunchTest, ShakesAndPunchesReturnExactlyToRest) {
    // One row serves both kinds of tween; punch decides which is built and what amount and other
    // mean. Punches ignore fadeOut.
    struct Case {
        const char* name;
        bool punch;
        float duration;
        int vibrato;
        float amount;  // strength or punch length
        float other;   // randomness or elasticity
        bool fadeOut;
        Ease ease;
    };
    const Case cases[] = {
        {"camera shake", false, 0.2f, 10, 1, 90, true, kDefaultEase},
        {"long shake, no fade", false, 1.5f, 20, 3, 180, false, Ease::Linear},
        {"overshooting shake", false, 0.5f, 10, 10, 40, true, Ease::OutBack},
        {"punch", true, 0.5f, 10, 0.2f, 1, true, kDefaultEase},
        {"pulse", true, 1, 0, 0.25f, 0, true, Ease::Linear},
        {"elastic punch", true, 0.7f, 7, 2, 0.5f, true, Ease::OutElastic},
    };
    // Fixes the shakes for the whole table, so a failure can be repeated; reordering the rows
    // changes the paths they get.
    Random::Seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = world.CreateGameObject(c.name)->transform();
        // These decimals have no exact binary form, so adding offsets and taking them away again
        // could miss rest by a rounding error.
        const Vector3 rest(0.1f, -3.7f, 12.3f);
        t.SetLocalPosition(rest);
        // Both properties get the same rest value, so one comparison serves either kind and the
        // property that is not animated is checked as well.
        t.SetLocalScale(rest);
        Tween tween = c.punch ? TransformTweens::PunchScale(t, Vector3(c.amount), c.duration, c.vibrato, c.other)
                              : TransformTweens::ShakePosition(t, c.duration, c.amount, c.vibrato, c.other, false,
                                                               c.fadeOut);
        tween.SetEase(c.ease);
        float farthest = 0;
        int frames = 0;
        while (tween.IsActive() && frames < kFrameLimit) {
            world.Frame();
            ++frames;
            farthest = std::max(farthest, glm::length((c.punch ? t.localScale() : t.localPosition()) - rest));
        }
        EXPECT_GT(farthest, 0.0f) << "it never moved";
        // A duration that is not a whole number of steps ends on the first frame at or past it,
        // hence the rounding up.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(c.duration / kStep))) << "it must end on time";
        EXPECT_EQ(t.localPosition(), rest);
        EXPECT_EQ(t.localScale(), rest);
    }
}

TEST_F(ShakePunchTest, PulseSwellsToThePunchAndBack) {
    Transform& t = world.CreateGameObject("Pulse")->transform();
    TransformTweens::PunchScale(t, Vector3(0.25f), 1, 0, 0).SetEase(Ease::Linear);
    float largest = 0;
    // Starts above the peak of about 1.25, so the first frame replaces it.
    float smallest = 2;
    for (int i = 0; i < 8; ++i) {
        world.Frame();
        largest = std::max(largest, t.localScale().x);
        smallest = std::min(smallest, t.localScale().x);
    }
    // Frames need not land exactly on the peak, so there is some tolerance.
    EXPECT_NEAR(largest, 1.25f, 0.05f);
    EXPECT_EQ(smallest, 1.0f);  // no elasticity: it never dips below rest
}

TEST_F(ShakePunchTest, PunchSwingsBackPastRestByItsElasticity) {
    const TweenPath path = TweenPath::Punch({0, 2, 0}, 1, 6, 0.5f);
    ASSERT_EQ(path.points().size(), 6u);
    EXPECT_EQ(path.points()[0].offset, Vector3(0, 2, 0));
    EXPECT_LT(path.points()[1].offset.y, 0);
    EXPECT_GE(path.points()[1].offset.y, -1);
    EXPECT_EQ(path.points().back().offset, Vector3(0));
    EXPECT_FLOAT_EQ(path.Duration(), 1);
    // Leaves out the first point, the full punch, and the last, which is rest. Odd points swing
    // back, to no more than 2 * 0.5 = 1 below rest. Even points swing out and are compared with
    // the one two places earlier; for i = 2 that is the full punch.
    for (std::size_t i = 1; i + 1 < path.points().size(); ++i) {
        const float y = path.points()[i].offset.y;
        if (i % 2 == 1) {
            EXPECT_LT(y, 0);
            EXPECT_GE(y, -1);  // half of the punch at most
        } else {
            EXPECT_GT(y, 0);
            EXPECT_LT(y, path.points()[i - 2].offset.y);  // each swing out weaker than the last
        }
    }
}

TEST_F(ShakePunchTest, ShakeStaysWithinItsStrengthAndRepeatsForASeed) {
    auto build = [] {
        // Seeding inside the lambda gives both builds the same random sequence.
        Random::Seed(42);
        return TweenPath::Shake(2, 3, 10, 90, true, false);
    };
    const TweenPath a = build();
    const TweenPath b = build();
    // A duration of 2 at a vibrato of 10 gives 2 * 10 = 20 points.
    ASSERT_EQ(a.points().size(), 20u);
    EXPECT_FLOAT_EQ(a.Duration(), 2);
    for (std::size_t i = 0; i < a.points().size(); ++i) {
        EXPECT_EQ(a.points()[i].offset, b.points()[i].offset);
        EXPECT_LE(glm::length(a.points()[i].offset), 3 + 1e-4f);
    }
    // Fading out: the swings weaken.
    EXPECT_LT(glm::length(a.points()[18].offset), glm::length(a.points()[0].offset));
}

TEST_F(ShakePunchTest, PlanarShakeSnapsToWholeNumbersAndRestsExactly) {
    // Not whole numbers, so a snapped value cannot pass for the rest position.
    Vector2 anchored(10.4f, 20.6f);
    std::vector<Vector2> seen;
    Tween tween = Tweens::Shake(
        nullptr, [&] { return anchored; }, [&](Vector2 v) { anchored = v; }, 0.5f, 10, 10, 40, true, true);
    while (tween.IsActive() && seen.size() < static_cast<std::size_t>(kFrameLimit)) {
        world.Frame();
        seen.push_back(anchored);
    }
    // The last sample is skipped because it is the unsnapped rest value. Writing i + 1 < size()
    // also avoids unsigned wrap-around if nothing was recorded.
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(seen[i].x, std::round(seen[i].x));
        EXPECT_EQ(seen[i].y, std::round(seen[i].y));
    }
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(anchored, Vector2(10.4f, 20.6f));
}

}  // namespace
}  // namespace nf::test
