/*
 * Feeds an SMB_ForceAnimationEvent hand-made state infos and checks which events reach a component
 * beside the animator. Event lists go in through Enable, which has to run before the state
 * callbacks; Enter, At and Leave then each make one callback and return what it fired. The
 * receiver's methods append to one shared list, and those helpers clear it first, so a result
 * holds the calls of that step alone. The last test takes the other path, with the behaviour read
 * from a controller asset and the world's frames driving the animator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "ui/SMB_ForceAnimationEvent.h"

namespace nf {
namespace {

using Strings = std::vector<std::string>;
using StateEvent = SMB_ForceAnimationEvent::StateEvent;
using Arg = StateEvent::ArgumentType;

// One list for the whole program, so it outlives a test; the fixture's constructor empties it. The
// receiver can record here without a pointer to the test.
Strings& Calls() {
    static Strings calls;
    return calls;
}

// Receives the forced events.
class EventReceiver : public Component {
    NF_COMPONENT(EventReceiver)
public:
    void Mark(const std::string& s) { Calls().push_back(s); }
    void Number(int n) { Calls().push_back("int " + std::to_string(n)); }
    // std::to_string prints six decimals, so 0.5 is recorded as "float 0.500000".
    void Ratio(float f) { Calls().push_back("float " + std::to_string(f)); }
    void Flag(bool b) { Calls().push_back(b ? "bool true" : "bool false"); }
    void Target(GameObject* go) { Calls().push_back(std::string("object ") + (go ? go->name : "none")); }
    void Bare() { Calls().push_back("bare"); }
};
// Events name their method as text in m_FunctionName, so the strings in the tests have to match
// the method names listed here.
NF_REGISTER_COMPONENT(EventReceiver)
NF_ANIMATION_EVENT(EventReceiver, Mark)
NF_ANIMATION_EVENT(EventReceiver, Number)
NF_ANIMATION_EVENT(EventReceiver, Ratio)
NF_ANIMATION_EVENT(EventReceiver, Flag)
NF_ANIMATION_EVENT(EventReceiver, Target)
NF_ANIMATION_EVENT(EventReceiver, Bare)

StateEvent Marked(float time, const std::string& text, bool forceOnExit = true, bool repeat = true) {
    // m_parameterType keeps its default, which delivers the string: that is how the text given
    // here comes back in Calls().
    StateEvent e;
    e.m_normalizedTime = time;
    e.m_FunctionName = "Mark";
    e.m_stringParameter = text;
    e.m_ForceCallOnExit = forceOnExit;
    e.m_repeatOnLoop = repeat;
    return e;
}

// One animator object with a receiver, driven by hand through the behaviour's state callbacks.
class ForceAnimationEventTest : public ::testing::Test {
protected:
    ForceAnimationEventTest() {
        Calls().clear();
        GameObject* go = world.CreateGameObject("Toy");
        go->AddComponent<EventReceiver>();
        animator = go->AddComponent<Animator>();
    }
    // OnEnable comes after the assignments because it sorts OnUpdateEvents in place; a list
    // assigned later would stay in the order given.
    void Enable(std::vector<StateEvent> update, std::vector<StateEvent> enter = {}, std::vector<StateEvent> exit = {}) {
        behaviour.OnUpdateEvents = std::move(update);
        behaviour.OnEnterEvents = std::move(enter);
        behaviour.OnExitEvents = std::move(exit);
        behaviour.OnEnable();
    }
    // Returned by value, so the next helper's clear leaves an earlier result intact.
    Strings Enter() {
        Calls().clear();
        behaviour.OnStateEnter(*animator, Info(0));
        return Calls();
    }
    Strings At(float normalizedTime) {
        Calls().clear();
        behaviour.OnStateUpdate(*animator, Info(normalizedTime));
        return Calls();
    }
    Strings Leave(float normalizedTime) {
        Calls().clear();
        behaviour.OnStateExit(*animator, Info(normalizedTime));
        return Calls();
    }
    // The whole part of normalizedTime counts finished passes: 1.25 is a quarter of the way
    // through the second pass. `loop` is read on each call, so a test sets it before its first
    // callback.
    AnimatorStateInfo Info(float normalizedTime) const {
        AnimatorStateInfo info;
        info.name = "Finale";
        info.normalizedTime = normalizedTime;
        info.loop = loop;
        return info;
    }

    World world;
    Animator* animator = nullptr;
    SMB_ForceAnimationEvent behaviour;
    bool loop = false;
};

// Quarters are exact in binary floating point, so a frame time can equal an event time without
// rounding trouble.
const std::vector<StateEvent> kQuarters = {Marked(0.25f, "0.25"), Marked(0.5f, "0.5"), Marked(0.75f, "0.75")};

TEST_F(ForceAnimationEventTest, AFrameThatJumpsOverEventsFiresThemInTimeOrder) {
    // Given out of order on purpose: the frame from 0.2 to 0.6 crosses 0.25 and 0.5, and they must
    // fire by time, not by position in the list.
    Enable({Marked(0.75f, "0.75"), Marked(0.25f, "0.25"), Marked(0.5f, "0.5")});
    Enter();
    EXPECT_EQ(At(0.2f), Strings{});
    EXPECT_EQ(At(0.6f), (Strings{"0.25", "0.5"}));
    EXPECT_EQ(At(1.0f), Strings{"0.75"});
}

TEST_F(ForceAnimationEventTest, LeavingEarlyForcesTheEventsNotReachedThenTheExitEvents) {
    std::vector<StateEvent> update = kQuarters;
    update.push_back(Marked(0.9f, "0.9 unforced", false));
    Enable(update, {}, {Marked(0, "exit")});
    Enter();
    At(0.2f);
    At(0.6f);
    // The frames up to 0.6 already fired 0.25 and 0.5. Of the two left, 0.75 is forced and 0.9 is
    // dropped because its m_ForceCallOnExit is false; the exit list follows.
    EXPECT_EQ(Leave(0.6f), (Strings{"0.75", "exit"}));
    EXPECT_EQ(behaviour.GetNormalizedTime(*animator), -1) << "the animator's time is forgotten on exit";
}

TEST_F(ForceAnimationEventTest, AFrameEndingExactlyOnAnEventFiresItAndTheNextFrameFiresItAgain) {
    Enable(kQuarters);
    Enter();
    // Both ends of a frame's range count in the first pass: -1 to 0.5 takes in 0.5, and so does
    // 0.5 to 0.7.
    EXPECT_EQ(At(0.5f), (Strings{"0.25", "0.5"}));
    EXPECT_EQ(At(0.7f), Strings{"0.5"});
}

TEST_F(ForceAnimationEventTest, EnterEventsFireBeforeTheFirstFrameWhichStartsFromMinusOne) {
    // With -1 as the starting time, the first frame's range reaches from below zero to 0, so an
    // event at exactly 0 is not missed. The enter event fires at once although its own time is
    // 0.5.
    Enable({Marked(0, "zero")}, {Marked(0.5f, "enter")});
    EXPECT_EQ(Enter(), Strings{"enter"});
    EXPECT_EQ(behaviour.GetNormalizedTime(*animator), -1);
    EXPECT_EQ(At(0.0f), Strings{"zero"});
}

TEST_F(ForceAnimationEventTest, DisabledOrUnnamedEventsSendNothing) {
    // Each event fails one condition only: this one still has its function name, the other is
    // still enabled.
    StateEvent disabled = Marked(0.25f, "disabled");
    disabled.m_enabled = false;
    StateEvent unnamed = Marked(0.5f, "unnamed");
    unnamed.m_FunctionName.clear();
    Enable({disabled, unnamed}, {disabled}, {unnamed});
    EXPECT_EQ(Enter(), Strings{});
    EXPECT_EQ(At(1.0f), Strings{});
    EXPECT_EQ(Leave(1.0f), Strings{});
}

TEST_F(ForceAnimationEventTest, EnableSortsTheUpdateEventsKeepingTheAssetOrderAmongEqualTimes) {
    // b1 and b2 share 0.5, so a sort that is not stable could swap them.
    Enable({Marked(0.5f, "b1"), Marked(0.1f, "a"), Marked(0.5f, "b2")});
    ASSERT_EQ(behaviour.OnUpdateEvents.size(), 3u);
    EXPECT_EQ(behaviour.OnUpdateEvents[0].StringParameter(), "a");
    EXPECT_EQ(behaviour.OnUpdateEvents[1].StringParameter(), "b1");
    EXPECT_EQ(behaviour.OnUpdateEvents[2].StringParameter(), "b2");
}

TEST_F(ForceAnimationEventTest, EachArgumentTypeReachesItsOperation) {
    GameObject* target = world.CreateGameObject("Spark");
    // All three plain values are filled in whatever the type, so only m_parameterType can decide
    // which one arrives. The events also share one time, so they fire in list order.
    const auto event = [](const char* function, Arg type) {
        StateEvent e;
        e.m_FunctionName = function;
        e.m_parameterType = type;
        e.m_normalizedTime = 0.1f;
        e.m_boolParameter = true;
        e.m_intParameter = 7;
        e.m_floatParameter = 0.5f;
        return e;
    };
    StateEvent object = event("Target", Arg::SceneObjectType);
    object.m_objectParameter.Reset(target);
    // No enumerator has the value 9. Number still runs, but receives 0 and not the stored 7.
    Enable({event("Number", Arg::intType), event("Ratio", Arg::floatType), event("Flag", Arg::boolType), object,
            event("Bare", Arg::none), event("Number", static_cast<Arg>(9))});
    Enter();
    EXPECT_EQ(At(0.2f), (Strings{"int 7", "float 0.500000", "bool true", "object Spark", "bare", "int 0"}))
        << "a type outside the table passes no argument";
}

TEST_F(ForceAnimationEventTest, NonLoopingStatePastItsEndNeitherFiresNorForces) {
    Enable(kQuarters);
    Enter();
    // The first frame runs from -1 to 1.2 and crosses all three events. The stored time is then
    // past 1, which ends the work for a state that does not loop: the next frame fires nothing and
    // the exit has nothing to force.
    EXPECT_EQ(At(1.2f), (Strings{"0.25", "0.5", "0.75"}));
    EXPECT_EQ(At(1.4f), Strings{});
    EXPECT_FLOAT_EQ(behaviour.GetNormalizedTime(*animator), 1.2f) << "later frames are not stored";
    EXPECT_EQ(Leave(1.4f), Strings{});
}

TEST_F(ForceAnimationEventTest, LoopingStateRepeatsOnlyTheMarkedEventsOncePerPass) {
    loop = true;
    Enable({Marked(0.25f, "repeat"), Marked(0.75f, "once", true, false)});
    Enter();
    // Frame by frame: 0.5 to 1.1 crosses 0.75; 1.1 to 1.25 ends on the second pass of "repeat";
    // 1.3 to 1.9 crosses 1.75, where "once" no longer counts; 1.9 to 3.3 crosses 2.25 and 3.25.
    EXPECT_EQ(At(0.5f), Strings{"repeat"});
    EXPECT_EQ(At(1.1f), Strings{"once"});
    EXPECT_EQ(At(1.25f), Strings{"repeat"}) << "a later pass fires at its exact time";
    EXPECT_EQ(At(1.3f), Strings{}) << "and only once";
    EXPECT_EQ(At(1.9f), Strings{}) << "an unmarked event belongs to the first pass";
    EXPECT_EQ(At(3.3f), (Strings{"repeat", "repeat"})) << "a frame spanning two passes fires both";
}

TEST_F(ForceAnimationEventTest, LeavingALoopingStateForcesTheMarkedEventsOfThePassNotYetReached) {
    loop = true;
    Enable({Marked(0.25f, "early"), Marked(0.6f, "late"), Marked(0.8f, "unforced", false),
            Marked(0.9f, "first pass only", true, false)},
           {}, {Marked(0, "exit")});
    Enter();
    At(0.5f);
    At(1.0f);
    At(1.4f);
    // At 1.4 the second pass has done "early" at 1.25 and still owes "late" at 1.6. The event at
    // 0.8 is not forced, and the one at 0.9 does not repeat after the first pass.
    EXPECT_EQ(Leave(1.4f), (Strings{"late", "exit"}));
}

TEST_F(ForceAnimationEventTest, AnimatorRunsTheBehaviourOfItsControllerAsset) {
    // The lambda is called on the spot to build the clip. It returns a value, so it uses
    // EXPECT_TRUE: the ASSERT macros need a function returning void.
    Resources::Put<AnimationClip>("Tests/Finale", [] {
        std::string error;
        auto clip = AnimationClip::ParseText(R"({ "length": 1 })", "Tests/Finale.json", error);
        EXPECT_TRUE(clip) << error;
        return clip;
    }());
    std::string error;
    // The update events are listed with 0.76 before 0.26, so the expected order also shows that
    // events read from an asset get sorted.
    auto controller = AnimatorController::ParseText(R"({
      "parameters": [ { "name": "isAnim", "type": "Trigger" } ],
      "states": [
        { "name": "Idle", "transitions": [ { "to": "Finale", "conditions": [ { "parameter": "isAnim", "mode": "If" } ] } ] },
        { "name": "Finale", "clip": "Tests/Finale",
          "behaviours": [ { "type": "SMB_ForceAnimationEvent", "fields": {
              "OnEnterEvents": [ { "m_FunctionName": "Mark", "m_stringParameter": "start" } ],
              "OnUpdateEvents": [ { "m_FunctionName": "Mark", "m_stringParameter": "three", "m_normalizedTime": 0.76 },
                                  { "m_FunctionName": "Number", "m_parameterType": 3, "m_intParameter": 1,
                                    "m_normalizedTime": 0.26 } ],
              "OnExitEvents": [] } } ] } ] })",
                                                    "Tests/Finale.controller.json", error);
    ASSERT_TRUE(controller) << error;
    animator->SetController(controller);
    world.Frame();
    animator->SetTrigger("isAnim");
    Calls().clear();
    // Finale has no transition out, so nothing here is forced by an exit: the loop has to run
    // until the state passes 0.76, or "three" would be missing.
    for (int i = 0; i < 70; ++i) world.Frame();
    EXPECT_EQ(Calls(), (Strings{"start", "int 1", "three"}));
}

}  // namespace
}  // namespace nf
