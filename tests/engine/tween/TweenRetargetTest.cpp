/*
 * Checks that redirecting a running tween gives the same motion as starting a new one from the
 * current value. One test plays the same targets both ways and compares the values frame by frame;
 * the other goes through the tweens that refuse a new target and then turns one halfway. Time
 * advances 1/8 s a frame, so a tween of 1 s takes 8 frames.
 */
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace nf::test {
namespace {

using TweenRetargetTest = TweenFixture;

constexpr float kStep = 0.125f;  // seconds a frame, exact in binary

// A value following a target given each frame in LateUpdate, either with a new tween every frame or
// with one tween retargeted; returns the value after every frame.
std::vector<float> Follow(const std::vector<float>& targets, int settleFrames, bool retarget, Ease ease) {
    World world{std::make_unique<FixedStepClock>(kStep)};
    world.AddSystem<TweenManager>();
    float value = 2;
    // An empty handle refuses to retarget, so the first target starts a tween in both modes.
    Tween tween;
    std::size_t next = 0;
    world.AddPhaseHook(FramePhase::LateUpdate, [&] {
        // With no targets left, the last tween is left to run out.
        if (next >= targets.size()) return;
        const float to = targets[next++];
        if (retarget && tween.Retarget(to)) return;
        tween = Tweens::To(world, [&] { return value; }, [&](float v) { value = v; }, to, 1).SetEase(ease);
    });
    std::vector<float> shown;
    // The 12 extra frames the test asks for are 1.5 s, enough for the last 1 s tween to end.
    for (std::size_t i = 0; i < targets.size() + static_cast<std::size_t>(settleFrames); ++i) {
        world.Frame();
        shown.push_back(value);
    }
    return shown;
}

TEST_F(TweenRetargetTest, RetargetedEveryFrameMovesAsANewTweenEveryFrame) {
    const struct {
        const char* name;
        std::vector<float> targets;
        Ease ease;
    } cases[] = {
        {"still", {5, 5, 5, 5, 5, 5}, Ease::OutQuad},
        {"moving", {5, 6, 7, 8, 6, 4, 4, 3}, Ease::OutQuad},
        {"back and forth, linear", {-1, 3, -1, 3, -1, 3}, Ease::Linear},
        {"one target", {9}, Ease::InOutSine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> fresh = Follow(c.targets, 12, false, c.ease);
        const std::vector<float> retargeted = Follow(c.targets, 12, true, c.ease);
        ASSERT_EQ(fresh.size(), retargeted.size());
        for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_NEAR(fresh[i], retargeted[i], 1e-5f) << "frame " << i;
        EXPECT_EQ(retargeted.back(), c.targets.back());  // lands exactly on the last target
    }
}

TEST_F(TweenRetargetTest, OnlyRunningOneLoopAbsoluteTweensWithoutDelayTurn) {
    Tween ended = TweenValue(1, 0.125f);
    Frames(2);
    EXPECT_FALSE(ended.Retarget(2.0f));
    EXPECT_FALSE(Tween().Retarget(2.0f));
    // A refusal returns false and leaves it to the caller to start a new tween, as Follow does.
    EXPECT_FALSE(TweenValue(1, 1).SetLoops(2).Retarget(2.0f));
    EXPECT_FALSE(TweenValue(1, 1).SetRelative().Retarget(2.0f));
    EXPECT_FALSE(TweenValue(1, 1).SetDelay(0.5f).Retarget(2.0f));
    EXPECT_FALSE(TweenValue(1, 1).Retarget(Vector2(2, 2)));  // a float tween is no Vector2 tween
    // Clears the refused tweens, which are still set to write to the same value.
    manager.KillAll();

    value = 0;
    Tween tween = TweenValue(8, 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 4);
    // Turning restarts the full duration from the current value: from 4 at half time it takes
    // another 8 frames to reach 0, not the 4 that were left.
    ASSERT_TRUE(tween.Retarget(0.0f));
    Frames(8);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace nf::test
