/*
 * Feeds touch, mouse and back key events into Input and checks what each poll makes of them.
 * Injected events wait in a queue, and Poll turns them into per-finger state: flags for this
 * frame's press and release, position, movement, age and whether the finger is over UI. A press
 * and its release are never shown in the same frame, so events that arrive together may need
 * several polls. A released finger stays listed for the frame of its release and is gone after the
 * next poll unless it presses again.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nf {
namespace {

// One frame of a case. The steps of a case share one Input, so each starts from the state the
// previous one left.
struct Step {
    std::vector<TouchPhase> events;  // injected before this poll, all for finger 0
    // Expected state of finger 0 after the poll; listed false means it is absent.
    bool listed, pressed, released, active;
};

struct FlagCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    std::string name;
    std::vector<Step> steps;
};

class InputFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(InputFlags, FollowsTheFingerAcrossFrames) {
    Input input;
    const auto& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (TouchPhase p : steps[i].events) input.InjectTouch(0, p, {10, 20});
        input.Poll(1.0f / 60);
        SCOPED_TRACE("frame " + std::to_string(i));
        const Finger* f = input.FindFinger(0);
        // A mismatch ends the test here, before the pointer is used. For an absent finger the
        // remaining flags are not compared.
        ASSERT_EQ(f != nullptr, steps[i].listed);
        if (!f) continue;
        EXPECT_EQ(f->pressedThisFrame, steps[i].pressed);
        EXPECT_EQ(f->releasedThisFrame, steps[i].released);
        EXPECT_EQ(f->active, steps[i].active);
    }
}

using P = TouchPhase;
// The four flags in a row are listed, pressed, released and active. When a press and release
// arrive together, the first poll shows the press and the release waits for the second. An old
// touch's release likewise delays the new press by one poll. Two whole taps injected at once
// therefore take four polls, down, up, down, up, and the fifth finds the finger gone. In the frame
// of a release the finger is listed but no longer active.
INSTANTIATE_TEST_SUITE_P(
    Input, InputFlags,
    ::testing::Values(
        FlagCase{"PressHoldRelease",
                 {{{P::Began}, true, true, false, true},
                  {{}, true, false, false, true},
                  {{P::Ended}, true, false, true, false},
                  {{}, false, false, false, false}}},
        FlagCase{"DownAndUpInOneFrame",
                 {{{P::Began, P::Ended}, true, true, false, true},
                  {{}, true, false, true, false},
                  {{}, false, false, false, false}}},
        FlagCase{"ReleaseAndPressAgainInOneFrame",
                 {{{P::Began}, true, true, false, true},
                  {{P::Ended, P::Began}, true, false, true, false},
                  {{}, true, true, false, true}}},
        FlagCase{"CancelCountsAsRelease",
                 {{{P::Began}, true, true, false, true}, {{P::Canceled}, true, false, true, false}}},
        FlagCase{"MoveWithoutPressIsIgnored", {{{P::Moved}, false, false, false, false}}},
        FlagCase{"TapTapInOneFrameKeepsBoth",
                 {{{P::Began, P::Ended, P::Began, P::Ended}, true, true, false, true},
                  {{}, true, false, true, false},
                  {{}, true, true, false, true},
                  {{}, true, false, true, false},
                  {{}, false, false, false, false}}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(Input, PositionAndDeltaFollowMoves) {
    Input input;
    input.InjectTouch(3, TouchPhase::Began, {100, 200});
    input.Poll(0.1f);
    EXPECT_EQ(input.FindFinger(3)->screenDelta, Vector2(0, 0));
    input.InjectTouch(3, TouchPhase::Moved, {110, 190});
    input.InjectTouch(3, TouchPhase::Moved, {130, 180});
    // Both moves fall into one poll, so the delta spans from the position at the last poll to the
    // final one: (130, 180) minus (100, 200) is (30, -20).
    input.Poll(0.1f);
    const Finger* f = input.FindFinger(3);
    EXPECT_EQ(f->screenPosition, Vector2(130, 180));
    EXPECT_EQ(f->screenDelta, Vector2(30, -20));
    EXPECT_EQ(f->startScreenPosition, Vector2(100, 200));
    // Two polls of 0.1 have passed but the age is 0.1, because the poll that shows the press does
    // not add its own time.
    EXPECT_NEAR(f->age, 0.1f, 1e-6f);
    input.Poll(0.1f);
    EXPECT_EQ(input.FindFinger(3)->screenDelta, Vector2(0, 0));
}

TEST(Input, OverUiIsTrackedAtPressAndEachFrame) {
    Input input;
    input.SetOverUiQuery([](Vector2 p) { return p.y < 100; });  // a bottom bar
    input.InjectTouch(0, TouchPhase::Began, {50, 50});
    input.InjectTouch(1, TouchPhase::Began, {50, 500});
    input.Poll(0);
    EXPECT_TRUE(input.FindFinger(0)->startedOverUi);
    EXPECT_TRUE(input.FindFinger(0)->overUi);
    EXPECT_FALSE(input.FindFinger(1)->startedOverUi);

    // The fingers trade places: finger 0 leaves the bar for y 400 and finger 1 enters it at y 20.
    // overUi follows the position, while startedOverUi keeps the answer from the press.
    input.InjectTouch(0, TouchPhase::Moved, {50, 400});
    input.InjectTouch(1, TouchPhase::Moved, {50, 20});
    input.Poll(0);
    EXPECT_TRUE(input.FindFinger(0)->startedOverUi);
    EXPECT_FALSE(input.FindFinger(0)->overUi);
    EXPECT_TRUE(input.FindFinger(1)->overUi);
    EXPECT_FALSE(input.FindFinger(1)->startedOverUi);
}

TEST(Input, PaintFingersLeaveOutUiFingersAndNumberTheMouseMinusOne) {
    Input input;
    input.SetOverUiQuery([](Vector2 p) { return p.x < 10; });
    input.InjectMouse(TouchPhase::Began, {300, 300});
    input.InjectTouch(2, TouchPhase::Began, {400, 400}, 0.5f);
    input.InjectTouch(4, TouchPhase::Began, {5, 400});  // starts over UI
    input.Poll(0);
    auto fingers = input.paintFingers();
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_EQ(fingers[0].index, -1);
    EXPECT_TRUE(fingers[0].wentDownThisFrame);
    EXPECT_EQ(fingers[1].index, 2);
    EXPECT_FLOAT_EQ(fingers[1].pressure, 0.5f);
    // The finger that began over UI still counts as a touch; it is left out only of the painting
    // list.
    EXPECT_EQ(input.touchCount(), 3);
    // The mouse is finger 0 of the touch list.
    ASSERT_NE(input.FindFinger(0), nullptr);
    EXPECT_EQ(input.FindFinger(0)->source, PointerSource::Mouse);

    // The count drops from 3 to 2 in the very poll that handles the release, without waiting
    // another frame.
    input.InjectMouse(TouchPhase::Ended, {300, 300});
    input.Poll(0);
    EXPECT_EQ(input.paintFingers().size(), 1u);  // released fingers are not painting
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_FALSE(input.paintFingers()[0].wentDownThisFrame);
}

TEST(Input, BackKeyIsDownForOneFrameAndConsumedOnce) {
    Input input;
    input.InjectBackKey();
    EXPECT_FALSE(input.backKeyDown());  // not before the poll
    input.Poll(0);
    EXPECT_TRUE(input.backKeyDown());
    // The first call takes the key press and the second gets false within the same frame, so one
    // press cannot be handled twice.
    EXPECT_TRUE(input.ConsumeBackKey());
    EXPECT_FALSE(input.ConsumeBackKey());
    input.Poll(0);
    EXPECT_FALSE(input.backKeyDown());
}

TEST(Input, WorldFramePollsInTheInputPhase) {
    World world;
    Input& input = world.AddSystem<Input>();
    input.InjectTouch(0, TouchPhase::Began, {1, 2});
    // Injecting alone lists nothing; the finger appears once the world's frame has polled.
    EXPECT_TRUE(input.fingers().empty());
    world.Frame();
    ASSERT_EQ(input.fingers().size(), 1u);
    EXPECT_TRUE(input.fingers()[0].pressedThisFrame);
    world.Frame();
    EXPECT_FALSE(input.fingers()[0].pressedThisFrame);
    EXPECT_GT(input.fingers()[0].age, 0.0f);
}

TEST(Input, ResetDropsFingersAndQueuedEvents) {
    Input input;
    input.InjectTouch(0, TouchPhase::Began, {1, 2});
    input.Poll(0);
    input.InjectTouch(1, TouchPhase::Began, {1, 2});
    // At this point finger 0 is listed and finger 1 is still queued. Reset must clear both, or the
    // next poll would bring finger 1 in.
    input.Reset();
    input.Poll(0);
    EXPECT_TRUE(input.fingers().empty());
    EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
}  // namespace nf
