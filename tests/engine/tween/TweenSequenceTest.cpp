/*
 * Drives sequences of tweens, gaps and callbacks frame by frame and checks where each item falls
 * on the shared timeline, and how looping, killing or completing the whole reaches the items
 * inside. A test chains the calls that build the timeline, advances it with Frames or Seconds,
 * then compares captured floats, positions and event lists. Setters and callbacks hold references
 * to test locals, so those must live as long as the world is being stepped. Midpoint checks use
 * Ease::Linear, which makes the expected value plain proportion.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace nf::test {
namespace {

using TweenSequenceTest = TweenFixture;

TEST_F(TweenSequenceTest, AppendedTweensPlayInTurnEachFromWhereTheLastLeft) {
    Transform& camera = world.CreateGameObject("Camera")->transform();
    std::vector<std::string> events;
    Tweens::Sequence(world)
        .Append(TransformTweens::LocalMove(camera, {0, 6, -4}, 1).SetEase(Ease::Linear))
        .Append(TransformTweens::LocalMove(camera, {0, 8, -6}, 0.5f).SetEase(Ease::Linear).OnStart([&] {
            // The cast truncates, so a first move that stopped just short of its end would log 5
            // instead of 6.
            events.push_back("second starts at y " + std::to_string(static_cast<int>(camera.localPosition().y)));
        }))
        .AppendCallback([&] { events.push_back("done"); })
        .OnComplete([&] { events.push_back("sequence complete"); });
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(camera.localPosition().y, 3);
    // At 1.25 s the second move is halfway from 6 to 8. Had it read its start when it was
    // appended, it would run from 0 and stand at 4.
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(camera.localPosition().y, 7);
    Seconds(0.25f);
    EXPECT_EQ(camera.localPosition(), Vector3(0, 8, -6));
    // Running on past the end shows that no event is reported twice.
    Seconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"second starts at y 6", "done", "sequence complete"}));
}

TEST_F(TweenSequenceTest, JoinInsertAndIntervalPlaceItemsOnTheTimeline) {
    float a = 0, b = 0, c = 0;
    auto make = [this](float& v, float d) {
        return Tweens::To(world, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, d).SetEase(Ease::Linear);
    };
    std::vector<float> callbackTimes;
    const float start = world.time().time;
    TweenSequence sequence = Tweens::Sequence(world);
    // The items land at: a 0 to 0.5 s, b 0 to 1 s because Join shares a's start, then the gap to
    // 1.5 s, where the first callback sits. Insert takes an absolute time, so c runs from 0.25 to
    // 0.5 s without moving the end.
    sequence.Append(make(a, 0.5f))
        .Join(make(b, 1))
        .AppendInterval(0.5f)
        .AppendCallback([&] { callbackTimes.push_back(world.time().time - start); })
        .Insert(0.25f, make(c, 0.25f))
        .InsertCallback(0.75f, [&] { callbackTimes.push_back(world.time().time - start); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    // c is only due to begin at this moment, so it still holds its start value.
    EXPECT_EQ(c, 0);
    Seconds(0.25f);
    EXPECT_EQ(c, 1);
    Seconds(1);
    // Callbacks fire in timeline order, not in the order they were added.
    EXPECT_EQ(callbackTimes, (std::vector<float>{0.75f, 1.5f}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, RestartingLoopsReplayTweensAndCallbacks) {
    int loopStarts = 0;
    int callbacks = 0;
    int completions = 0;
    // The first fade reads its start from here; from 0 it would have nothing to fade.
    value = 1;
    // A text blinking: fade out, fade in, forever.
    TweenSequence blink = Tweens::Sequence(world)
                              .Append(TweenValue(0, 0.5f).SetEase(Ease::Linear))
                              .Append(TweenValue(1, 0.5f).SetEase(Ease::Linear))
                              .AppendCallback([&] { ++callbacks; })
                              .InsertCallback(0, [&] { ++loopStarts; })
                              .SetLoops(TweenCore::kEndless)
                              .OnComplete([&] { ++completions; });
    std::vector<float> seen;
    for (int i = 0; i < 12; ++i) {
        Seconds(0.25f);
        seen.push_back(value);
    }
    // One loop lasts 1 s, so twelve quarter-second samples cover three. The sample on each
    // boundary is 1, which is both the end of one loop and the start of the next.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(loopStarts, 4);  // the fourth loop began at 3 s
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(blink.IsActive());
}

TEST_F(TweenSequenceTest, YoyoPlaysTheTimelineBackwards) {
    float a = 0, b = 0;
    auto make = [this](float& v) {
        return Tweens::To(world, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    };
    Tweens::Sequence(world).Append(make(a)).Append(make(b)).SetLoops(2, LoopType::Yoyo);
    // The forward pass ends at 1 s, so 1.25 s mirrors to 0.75 s on the timeline: a is finished and
    // b is halfway. The later checks mirror 1.75 s to 0.25 s and then pass the end at 2 s.
    Seconds(1.25f);
    EXPECT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);
    Seconds(0.5f);
    EXPECT_EQ(a, 0);
}

TEST_F(TweenSequenceTest, KillingTheSequenceEndsItsTweensWithoutCallbacks) {
    int completions = 0;
    // The tween, the appended callback and the sequence share one counter, so a stray call from
    // any of them shows.
    Tween inner = TweenValue(1, 1).OnComplete([&] { ++completions; });
    TweenSequence sequence =
        Tweens::Sequence(world).Append(inner).AppendCallback([&] { ++completions; }).OnComplete([&] { ++completions; });
    Frames(2);
    inner.Kill();  // a nested tween follows its sequence
    EXPECT_TRUE(inner.IsActive());
    sequence.Kill();
    EXPECT_FALSE(inner.IsActive());
    const float stopped = value;
    Frames(10);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenSequenceTest, ANestedTweenDiesWithItsTargetWhileTheSequenceGoesOn) {
    GameObject* go = world.CreateGameObject("Doomed");
    int writes = 0;
    bool done = false;
    Tweens::Sequence(world)
        .Append(Tweens::To(&go->transform(), [] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f))
        .Join(TweenValue(1, 1))
        .OnComplete([&] { done = true; });
    Frames(2);
    world.Destroy(go);
    world.Frame();
    // The count is taken one frame after Destroy, so a write during that frame is tolerated and
    // later ones are not.
    const int writesAtDestroy = writes;
    // With the three frames before, this passes the 1 s end of the joined tween, which lets the
    // sequence complete.
    Seconds(1);
    EXPECT_EQ(writes, writesAtDestroy);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenSequenceTest, CompletingJumpsEveryTweenToItsEnd) {
    float b = 0;
    int completions = 0;
    TweenSequence sequence =
        Tweens::Sequence(world)
            .Append(TweenValue(3, 1))
            .Append(Tweens::To(world, [&] { return b; }, [&](float x) { b = x; }, 4.0f, 1.0f).OnComplete([&] {
                ++completions;
            }));
    // After one frame the second tween has not begun, yet Complete must still bring it to 4 and
    // call its OnComplete once.
    Frames(1);
    sequence.Complete();
    EXPECT_EQ(value, 3);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequenceTest, RefusesTweensThatCannotJoin) {
    Tween playing = TweenValue(1, 1);
    Frames(1);
    Tween fresh = TweenValue(2, 1);
    TweenSequence first = Tweens::Sequence(world).Append(fresh);
    TweenSequence outer = Tweens::Sequence(world).Append(first);
    // Taken after the two valid appends, so the count covers just the four refusals: playing has
    // already run, fresh belongs to first, outer holds first, and first is itself.
    const uint64_t mark = Log::NextIndex();
    TweenSequence second = Tweens::Sequence(world);
    second.Append(playing).Append(fresh);
    first.Append(outer);  // would contain itself
    first.Append(first);
    EXPECT_EQ(Log::LinesSince(mark).size(), 4u);
    EXPECT_EQ(second.Duration(), 0);
    // A refused tween is left as it was and goes on playing by itself.
    EXPECT_TRUE(playing.IsPlaying());
}

}  // namespace
}  // namespace nf::test
