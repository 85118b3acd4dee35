/*
 * Follows single tweens through time: start, delay, easing, loops, pause, time scale, completion
 * and kill, and what a handle does once its tween is gone. Most tests start a tween on the
 * fixture's float, step the world a known number of frames and compare the float, the callback
 * counts and the handle's state. A tween reads its start value when it begins to play, so the
 * float must be set before that. Eight frames make one second, which is how the frame counts
 * relate to the durations.
 */
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace nf::test {
namespace {

using TweenTimelineTest = TweenFixture;

TEST_F(TweenTimelineTest, ReachesTheEndExactlyAfterItsDurationWithTheDefaultEase) {
    value = 0.3f;
    int completions = 0;
    Tween tween = TweenValue(0.1f, 1).OnComplete([&] { ++completions; });
    Frames(4);
    // The eased fraction is 1 - 0.5² = 0.75, so the value is about 0.15.
    EXPECT_FLOAT_EQ(value, 0.3f - 0.2f * 0.75f);  // out-quadratic at half time
    Frames(3);
    // At 7/8 of the time about 0.103 is reached: close, but the end value belongs to the eighth
    // frame.
    EXPECT_GT(value, 0.1f);
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    EXPECT_EQ(value, 0.1f);  // exactly: 0.3f + (0.1f - 0.3f) would miss it
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    Frames(8);
    EXPECT_EQ(completions, 1);
    // A finished tween also leaves the manager, so ended tweens do not pile up.
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenTimelineTest, StartsMovingInTheFrameAfterItsCreation) {
    world.Frame();
    Tween tween;
    world.AddPhaseHook(FramePhase::Update, [&] {
        // The hook runs in each frame's Update phase; the frame test keeps it from starting
        // another tween every time.
        if (world.time().frameCount == 2) tween = TweenValue(1, 0.5f).SetEase(Ease::Linear);
    });
    world.Frame();
    // The tween was created during this frame and must not have used up its time. The next frame
    // gives it the first 0.125 of 0.5 s, a quarter of the way.
    EXPECT_EQ(value, 0);
    world.Frame();
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTimelineTest, DelayPostponesTheStartAndTheReadingOfTheStartValue) {
    int starts = 0;
    TweenValue(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Frames(2);
    value = 4;  // changed during the delay: the tween starts from here
    // These frames use up the 0.5 s delay: OnStart has fired, but no movement is visible yet.
    Frames(2);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 4);
    Frames(4);
    // Halfway from 4 to 10. A start value read at creation would give 5.
    EXPECT_FLOAT_EQ(value, 7);
    Frames(4);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTimelineTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 3;
    // The target 2 is added to the start 3, giving 5 rather than a move down to 2.
    TweenValue(2, 0.5f).SetRelative();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTimelineTest, EveryValueTypeInterpolatesAndOvershoots) {
    // Out-back at half time is 1.0877: past the end, not clamped to it.
    constexpr float kHalf = 1.0877f;
    Color color = Color::Clear();
    Vector2 point(0, 0);
    Vector3 position(1, 1, 1);
    // The parameter types of the getter and setter differ per call, so each one exercises the
    // interpolation of another value type.
    Tweens::To(world, [&] { return color; }, [&](Color c) { color = c; }, Color::White(), 1.0f).SetEase(Ease::OutBack);
    Tweens::To(world, [&] { return point; }, [&](Vector2 v) { point = v; }, Vector2(-2, 4), 1.0f).SetEase(Ease::OutBack);
    Tweens::To(world, [&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(3, 1, -1), 1.0f)
        .SetEase(Ease::OutBack);
    Seconds(0.5f);
    EXPECT_NEAR(color.a, kHalf, 1e-3f);
    EXPECT_NEAR(color.r, kHalf, 1e-3f);
    EXPECT_NEAR(point.x, -2 * kHalf, 1e-3f);
    EXPECT_NEAR(point.y, 4 * kHalf, 1e-3f);
    // x goes from 1 to 3, a distance of 2, so it stands at about 3.175, beyond its target.
    EXPECT_NEAR(position.x, 1 + 2 * kHalf, 1e-3f);
    EXPECT_NEAR(position.z, 1 - 2 * kHalf, 1e-3f);
    Seconds(0.5f);
    // However far the ease overshot, the last step writes the end value exactly.
    EXPECT_EQ(color, Color::White());
    EXPECT_EQ(point, Vector2(-2, 4));
    EXPECT_EQ(position, Vector3(3, 1, -1));
}

TEST_F(TweenTimelineTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;  // after each quarter second, starting at 0 toward 4 in 0.5 s
    };
    // On a loop boundary Restart already shows the new loop's start, 0, except after the last
    // loop, where it stays at 4. Yoyo turns round at 4 and 0, and Incremental begins each loop
    // where the last one ended, reaching 3 * 4 = 12. The seventh sample lies past the 1.5 s end
    // and checks that the value holds.
    const Case cases[] = {
        {LoopType::Restart, 3, {2, 0, 2, 0, 2, 4, 4}},
        {LoopType::Yoyo, 3, {2, 4, 2, 0, 2, 4, 4}},
        {LoopType::Incremental, 3, {2, 4, 6, 8, 10, 12, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each case needs a fresh start value, because the next tween reads what the previous one
        // left behind.
        value = 0;
        int completions = 0;
        TweenValue(4, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Seconds(0.25f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTimelineTest, EndlessIncrementalKeepsAdding) {
    Tween tween = TweenValue(1, 0.25f).SetEase(Ease::Linear).SetLoops(TweenCore::kEndless, LoopType::Incremental);
    bool completed = false;
    tween.OnComplete([&] { completed = true; });
    // 25 s are 100 loops of 0.25 s, each adding 1.
    Seconds(25);
    EXPECT_FLOAT_EQ(value, 100);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTimelineTest, KillStopsWithoutCompletion) {
    int completions = 0;
    Tween tween = TweenValue(10, 1).OnComplete([&] { ++completions; });
    Frames(2);
    const float stopped = value;
    tween.Kill();
    // Twelve frames in all exceed the 1 s duration, so a tween that was still running would have
    // moved and completed.
    Frames(10);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTimelineTest, KillWithCompleteAndCompleteJumpToTheEnd) {
    for (const bool viaKill : {true, false}) {
        value = 0;
        int completions = 0;
        Tween tween = TweenValue(10, 1).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
        // One frame moves the value off 0, so the check below cannot pass on an untouched value.
        Frames(1);
        if (viaKill)
            tween.Kill(true);
        else
            tween.Complete();
        EXPECT_EQ(value, 0);  // the end of an even yoyo is its start
        EXPECT_EQ(completions, 1);
        // The tween has already ended, so neither this call nor the frames after it may report
        // completion again.
        tween.Complete();
        Frames(20);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTimelineTest, CompletingAnEndlessTweenFinishesTheLoopBeingPlayed) {
    int completions = 0;
    Tween tween = TweenValue(1, 1).SetLoops(TweenCore::kEndless, LoopType::Incremental).OnComplete([&] {
        ++completions;
    });
    // There is no final loop to jump to. At 2.5 s the third loop is playing, and each adds 1, so
    // Complete ends at 3.
    Seconds(2.5f);
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTimelineTest, PauseHoldsTheTimeline) {
    Tween tween = TweenValue(1, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // Five frames are more than the 0.25 s left, so a running timeline would have finished. After
    // Play the remaining two frames are still needed.
    Frames(5);
    EXPECT_FLOAT_EQ(value, 0.5f);
    tween.Play();
    Frames(2);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTimelineTest, IgnoringTheTimeScaleRunsWhileGameTimeStands) {
    world.time().timeScale = 0;
    float unscaled = 0;
    Tween scaled = TweenValue(1, 0.5f);
    // SetUpdate(true) makes this tween follow unscaled time, so four frames of 1/8 s finish it
    // while the other gets no time at all.
    Tween real = Tweens::To(world, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).SetUpdate(true);
    Frames(4);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(unscaled, 1);
    EXPECT_FALSE(real.IsActive());
    // At double speed each frame gives 0.25 s of game time, so two frames cover the 0.5 s
    // duration.
    world.time().timeScale = 2;
    Frames(2);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTimelineTest, HandlesStaySafeAfterTheTweenEnds) {
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    // Calls on an empty handle do nothing and still return a handle, so a chain needs no check in
    // between.
    empty.SetEase(Ease::Linear).SetLoops(3).Kill();
    empty.Complete();

    Tween tween = TweenValue(1, 0.25f);
    Frames(2);
    EXPECT_FALSE(tween.IsActive());
    // Settings made after the end must not revive the tween or give it more loops.
    tween.SetLoops(5).OnComplete([] { FAIL() << "an ended tween never calls back"; });
    tween.Play();
    tween.Complete();
    tween.Kill(true);
    Frames(4);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTimelineTest, HandleOutlivesItsWorld) {
    Tween tween;
    {
        World other(std::make_unique<FixedStepClock>(kStep));
        float v = 0;
        // Nothing here adds a TweenManager to this world, so Tweens::To has to see to it that one
        // runs.
        tween = Tweens::To(other, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
        other.Frame();
        EXPECT_TRUE(tween.IsActive());
    }
    EXPECT_FALSE(tween.IsActive());
    tween.Complete();  // would write through a dangling setter if the tween were still alive
}

TEST_F(TweenTimelineTest, CallbacksMayStartAndKillTweens) {
    float second = 0;
    Tween other = TweenValue(100, 5);
    Tween chained;
    // The callback runs while the manager is stepping its tweens, so it both ends one and adds one
    // in the middle of that pass.
    TweenValue(1, 0.25f).OnComplete([&] {
        other.Kill();
        chained = Tweens::To(world, [&] { return second; }, [&](float v) { second = v; }, 2.0f, 0.25f);
    });
    Frames(2);
    EXPECT_FALSE(other.IsActive());
    EXPECT_TRUE(chained.IsActive());
    // The chained tween was created in the second frame and takes its first step in the third; two
    // steps then fill its 0.25 s.
    EXPECT_EQ(second, 0);
    Frames(2);
    EXPECT_EQ(second, 2);
}

TEST_F(TweenTimelineTest, ATweenKilledInItsUpdateDoesNotComplete) {
    bool completed = false;
    // The duration is a single frame, so the update callback and the completion fall into the same
    // step. A kill in the first must cancel the second.
    Tween tween = TweenValue(1, 0.125f);
    tween.OnUpdate([&] { tween.Kill(); }).OnComplete([&] { completed = true; });
    Frames(2);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTimelineTest, ZeroDurationCompletesAtItsFirstStep) {
    int completions = 0;
    // Endless loops of zero length would never get anywhere, so zero duration wins over the loop
    // count: the end value is written and completion reported once.
    TweenValue(5, 0).SetLoops(TweenCore::kEndless).OnComplete([&] { ++completions; });
    Frames(3);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimelineTest, TweensWithoutASetterOrATargetAreEmptyAndLogged) {
    const std::function<Tween()> cases[] = {
        [&] { return Tweens::To(world, [] { return 0.0f; }, std::function<void(float)>(), 1.0f, 1.0f); },
        [&] { return Tweens::To(static_cast<Object*>(nullptr), [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f); },
    };
    for (const auto& make : cases) {
        const uint64_t mark = Log::NextIndex();
        EXPECT_TRUE(make().IsEmpty());
        EXPECT_FALSE(Log::LinesSince(mark).empty());
    }
    // Refused tweens never reach the manager.
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

}  // namespace
}  // namespace nf::test
