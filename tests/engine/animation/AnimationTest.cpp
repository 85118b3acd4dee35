/*
 * Drives an Animation component frame by frame in a World and checks the events, poses and play
 * state that result. The fixture gives a chest a one-second clip that plays once and a half-second
 * looping clip; their events call methods on the object's components, which append text to the
 * shared Calls() log. At 1/64 s per frame, 64 frames are exactly one second, so a test can name
 * the frame on which an event or an end falls.
 */
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace nf {
namespace {
using test::Calls;
using test::ClipFrom;
using Strings = std::vector<std::string>;

// Stops its own object's animation from an event.
class StopOnEvent : public Component {
    NF_COMPONENT(StopOnEvent)
public:
    void StopNow() {
        Calls().push_back("StopNow");
        GetComponent<Animation>()->Stop();
    }
};
NF_REGISTER_COMPONENT(StopOnEvent)
NF_ANIMATION_EVENT(StopOnEvent, StopNow)

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        // The log is one static vector shared by all tests in the process, so lines from an
        // earlier test would break the exact comparisons.
        Calls().clear();
        chest = world->CreateGameObject("Chest");
        chest->AddComponent<test::EventProbe>();
        animation = chest->AddComponent<Animation>();
        animation->AddClip(ClipFrom(R"({ "length": 1, "curves": [
            { "property": "scale", "keys": [ { "time": 0, "value": [1, 1, 1] }, { "time": 1, "value": [2, 2, 2] } ] } ],
            "events": [ { "time": 0.5, "function": "Say", "string": "open" }, { "time": 1, "function": "Say", "string": "done" } ] })",
                                    "Animations/Open.json"));
        animation->AddClip(ClipFrom(R"({ "length": 0.5, "wrapMode": "Loop",
            "events": [ { "time": 0.25, "function": "Ping" } ] })",
                                    "Animations/Idle.json"));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame();
    }

    // Initialised before the constructor body, which already creates objects in it.
    std::unique_ptr<World> world = test::MakeWorld();
    GameObject* chest;
    Animation* animation;
};

TEST_F(AnimationTest, OnceClipPlaysToItsEndHoldsTheLastPoseAndStops) {
    ASSERT_TRUE(animation->Play("Open"));
    EXPECT_TRUE(animation->IsPlaying("Open"));
    Frames(32);
    EXPECT_EQ(Calls(), Strings{"Say open"});
    EXPECT_TRUE(animation->isPlaying());
    // These 32 frames bring the time to exactly 1 s, where the event at the clip's end must still
    // fire before it stops.
    Frames(32);
    EXPECT_EQ(Calls(), (Strings{"Say open", "Say done"}));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(chest->transform().localScale().x, 2.0f);
    Frames(10);
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(AnimationTest, LoopingClipKeepsPlayingAndFiresEachPass) {
    ASSERT_TRUE(animation->Play("Idle"));
    Frames(64);  // two passes
    EXPECT_EQ(Calls(), (Strings{"Ping@Chest", "Ping@Chest"}));
    EXPECT_TRUE(animation->isPlaying());
    animation->Stop();
    Frames(64);
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(AnimationTest, ComponentWrapModeOverridesTheClips) {
    animation->wrapMode = WrapMode::Loop;
    animation->Play("Open");
    // 96 frames are 1.5 s: open at 0.5, done at 1, then open again halfway through the second
    // pass.
    Frames(96);
    EXPECT_EQ(Calls(), (Strings{"Say open", "Say done", "Say open"}));
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(AnimationTest, PlayRestartsAndAnUnknownClipIsRefused) {
    animation->Play("Open");
    // At 0.75 s the scale lies between the two keys, so reading 1 after the second Play proves the
    // restart.
    Frames(48);
    animation->Play("Open");
    EXPECT_DOUBLE_EQ(animation->time(), 0.0);
    EXPECT_FLOAT_EQ(chest->transform().localScale().x, 1.0f) << "Play samples the first pose at once";
    uint64_t mark = Log::NextIndex();
    EXPECT_FALSE(animation->Play("Close"));
    ASSERT_EQ(Log::LinesSince(mark).size(), 1u);
    EXPECT_EQ(Log::LinesSince(mark)[0].text, "Animation.Play: Chest has no clip \"Close\"");
    EXPECT_TRUE(animation->IsPlaying("Open"));
}

TEST_F(AnimationTest, AnEventThatStopsTheClipEndsItsStep) {
    chest->AddComponent<StopOnEvent>();
    animation->AddClip(ClipFrom(R"({ "length": 1, "events": [ { "time": 0.2, "function": "StopNow" },
        { "time": 0.3, "function": "Ping" } ] })",
                                "Animations/Abort.json"));
    animation->Play("Abort");
    // Time passes 0.2 s on frame 13 and 0.3 s on frame 20, so Ping would show up if the clip kept
    // running.
    Frames(64);
    EXPECT_EQ(Calls(), Strings{"StopNow"});
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, PlaysTheDefaultClipWhenEnabledAndFreezesWhileDisabled) {
    GameObject* gem = world->CreateGameObject("Gem");
    // Inactive while it is built, so the default clip is already set when activation enables the
    // component.
    gem->SetActive(false);
    gem->AddComponent<test::EventProbe>();
    auto* pulse = gem->AddComponent<Animation>();
    pulse->SetClip(animation->GetClip("Idle"));
    gem->SetActive(true);
    EXPECT_TRUE(pulse->IsPlaying("Idle"));
    Frames(16);
    EXPECT_EQ(Calls(), Strings{"Ping@Gem"});
    pulse->SetEnabled(false);
    Frames(64);
    EXPECT_EQ(Calls().size(), 1u);
    EXPECT_DOUBLE_EQ(pulse->time(), 0.25);
}

}  // namespace
}  // namespace nf
