/*
 * Tests the Animator state machine from JSON controller to running states: parsing, parameters,
 * transitions, clip events and state behaviours. A controller is parsed from text and given to an
 * Animator, the first world frame enters the default state, and later frames advance it and test
 * its transitions. RecordingBehaviour writes its callbacks to the shared Calls() log, the same one
 * the event probe uses, so one list shows how callbacks and clip events interleave. Clips have to
 * be in Resources before a controller that names them is parsed. Frame counts are exact because a
 * frame lasts 1/64 s.
 */
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace nf {
namespace {
using test::Calls;
using Strings = std::vector<std::string>;

// Writes "enter <label>", "update <label> <normalized time>", "exit <label>".
class RecordingBehaviour : public StateMachineBehaviour {
    NF_STATE_BEHAVIOUR(RecordingBehaviour)
public:
    // The names given here are the keys accepted under "fields" in a controller's JSON; another
    // key, or a value of the wrong type, makes the parse fail.
    void Fields(FieldVisitor& v) override {
        v.Field("label", label);
        v.Field("weights", weights);
        v.Field("target", target);
    }
    // The label appears in this line, so the asset's fields must have been filled in before
    // OnEnable runs.
    void OnEnable() override { Calls().push_back("enable " + label); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info) override {
        Calls().push_back("enter " + label + " " + info.name);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info) override {
        lastNormalizedTime = info.normalizedTime;
        lastLoop = info.loop;
        // The normalized time goes into a member instead of this text, so updates of one state are
        // equal strings that Collapsed can fold together.
        Calls().push_back("update " + label);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { Calls().push_back("exit " + label); }

    std::string label;
    std::vector<float> weights;
    // Written in the asset as a name such as "Lid", which is looked up below the animator's object
    // when the behaviour is created.
    Ref<GameObject> target;
    // A negative start value tells "never updated" apart from an update at time 0.
    float lastNormalizedTime = -1;
    bool lastLoop = false;
};
// Makes the type name usable in a controller's "behaviours" list; an unregistered name is a parse
// error.
NF_REGISTER_STATE_BEHAVIOUR(RecordingBehaviour)

std::shared_ptr<AnimatorController> ControllerFrom(const std::string& json) {
    std::string error;
    auto c = AnimatorController::ParseText(json, "Animators/Test.json", error);
    // The failure does not end the test, so a null controller can still be returned; the parser's
    // message is printed with it.
    EXPECT_TRUE(c) << error;
    return c;
}

// Consecutive repeats collapsed: the order of callbacks without counting frames.
Strings Collapsed(const Strings& calls) {
    // Only neighbours are compared: update, update, exit, update becomes update, exit, update, so
    // a state that is visited twice still shows twice.
    Strings out;
    for (const auto& c : calls)
        if (out.empty() || out.back() != c) out.push_back(c);
    return out;
}

// Idle leaves for Finale on the isAnim trigger, and Finale returns by itself after one full pass.
// No transition reads isShake; it is there for the parameter tests. The order of the states
// matters too, since an expected log line names Finale's behaviour as /states/1/behaviours/0.
const char* kChestController = R"({
  "parameters": [ { "name": "isAnim", "type": "Trigger" }, { "name": "isShake", "type": "Bool", "default": true } ],
  "states": [
    { "name": "Idle", "clip": "Anim/Idle", "behaviours": [ { "type": "RecordingBehaviour", "fields": { "label": "idle" } } ],
      "transitions": [ { "to": "Finale", "conditions": [ { "parameter": "isAnim", "mode": "If" } ] } ] },
    { "name": "Finale", "clip": "Anim/Finale",
      "behaviours": [ { "type": "RecordingBehaviour", "fields": { "label": "finale", "weights": [0.5, 2], "target": "Lid" } } ],
      "transitions": [ { "to": "Idle", "exitTime": 1 } ] } ] })";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        Calls().clear();
        // Both clips are stored before any test parses kChestController, because a clip path that
        // cannot be loaded fails the parse.
        Resources::Put<AnimationClip>("Anim/Idle",
                                      test::ClipFrom(R"({ "length": 0.5, "wrapMode": "Loop" })", "Anim/Idle.json"));
        Resources::Put<AnimationClip>("Anim/Finale", test::ClipFrom(R"({ "length": 0.25,
            "events": [ { "time": 0.125, "function": "Say", "string": "boom" } ] })",
                                                                    "Anim/Finale.json"));
        model = world->CreateGameObject("Model");
        // A child of Model, so that the "target" field of the finale behaviour can be resolved.
        world->CreateGameObject("Lid", &model->transform());
        model->AddComponent<test::EventProbe>();
        animator = model->AddComponent<Animator>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame();
    }

    std::unique_ptr<World> world = test::MakeWorld();
    GameObject* model;
    Animator* animator;
};

TEST_F(AnimatorTest, StateBehavioursSeeEnterUpdateExitInOrderAndTheTriggerIsConsumedOnce) {
    animator->SetController(ControllerFrom(kChestController));
    // Behaviours of all states are created and enabled by SetController itself, before a frame has
    // run and before any state is entered.
    EXPECT_EQ(Calls(), (Strings{"enable idle", "enable finale"}));
    Calls().clear();
    Frames(10);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("isAnim");
    // Finale lasts 0.25 s, or 16 frames, with its event halfway. 40 frames therefore cover the
    // whole visit and leave enough time in Idle for a trigger that was still set to start a second
    // one, which would lengthen the list below.
    Frames(40);
    EXPECT_EQ(Collapsed(Calls()),
              (Strings{"enter idle Idle", "update idle", "exit idle", "enter finale Finale", "update finale",
                       "Say boom", "update finale", "exit finale", "enter idle Idle", "update idle"}));
    EXPECT_TRUE(animator->IsInState("Idle")) << "the trigger took the animator to the finale once";
}

TEST_F(AnimatorTest, UpdatesCarryNormalizedTimeAndTheLoopFlag) {
    animator->SetController(ControllerFrom(kChestController));
    Frames(1 + 48);  // enter, then 0.75 s in a 0.5 s looping state
    auto* idle = animator->GetBehaviour<RecordingBehaviour>();
    ASSERT_TRUE(idle);
    // 0.75 s divided by the 0.5 s clip gives 1.5: the whole part counts finished passes and is not
    // wrapped away when the state loops.
    EXPECT_FLOAT_EQ(idle->lastNormalizedTime, 1.5f);
    EXPECT_TRUE(idle->lastLoop) << "a state loops when its clip does";
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.5f);
}

TEST_F(AnimatorTest, BehaviourFieldsComeFromTheAssetAndReferencesResolveBelowTheAnimator) {
    auto controller = ControllerFrom(kChestController);
    // Called without an Animator; the object passed in is where the search for "Lid" starts.
    auto created = controller->CreateBehaviours(controller->FindState("Finale"), *model);
    ASSERT_EQ(created.size(), 1u);
    // Points into created, which has to outlive it.
    auto* recording = dynamic_cast<RecordingBehaviour*>(created[0].get());
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->label, "finale");
    EXPECT_EQ(recording->weights, (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(recording->target.Get(), &model->transform().Find("Lid")->gameObject());

    GameObject* bare = world->CreateGameObject("Bare");
    uint64_t mark = Log::NextIndex();
    // Bare has no child named Lid. The behaviour is still created, with an empty target and a log
    // line giving the JSON path, rather than the whole call failing.
    auto unresolved = controller->CreateBehaviours(controller->FindState("Finale"), *bare);
    EXPECT_FALSE(dynamic_cast<RecordingBehaviour*>(unresolved[0].get())->target);
    EXPECT_EQ(Log::LinesSince(mark).at(0).text,
              "Animators/Test.json: /states/1/behaviours/0/fields/target: no GameObject at \"Lid\" below Bare");
}

TEST_F(AnimatorTest, PlayJumpsToAStateWithExitAndEnter) {
    animator->SetController(ControllerFrom(kChestController));
    // The first frame enters Idle and the second updates it, so there is a running state for Play
    // to exit.
    Frames(2);
    Calls().clear();
    EXPECT_TRUE(animator->Play("Finale", 0.5f));
    // No frame has run since Play, so both callbacks happen inside the call.
    EXPECT_EQ(Calls(), (Strings{"exit idle", "enter finale Finale"}));
    // The second argument of Play is a normalized start time: 0.5 begins Finale halfway through.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    uint64_t mark = Log::NextIndex();
    EXPECT_FALSE(animator->Play("Nowhere"));
    EXPECT_EQ(Log::LinesSince(mark).at(0).text, "Animator.Play: Model has no state \"Nowhere\"");
}

TEST_F(AnimatorTest, ParametersRefuseUnknownNamesAndOtherTypes) {
    animator->SetController(ControllerFrom(kChestController));
    EXPECT_TRUE(animator->GetBool("isShake")) << "defaults come from the asset";
    animator->SetBool("isShake", false);
    EXPECT_FALSE(animator->GetBool("isShake"));
    uint64_t mark = Log::NextIndex();
    animator->SetBool("isAnim", true);
    animator->SetFloat("speed", 2);
    auto lines = Log::LinesSince(mark);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Animator.SetBool: parameter \"isAnim\" of Model is a trigger, not a bool");
    EXPECT_EQ(lines[1].text, "Animator.SetFloat: Model has no parameter \"speed\"");
    // Had SetBool set the trigger, Idle would have left for Finale, whose 16 frames are long
    // enough for it still to be current after these five.
    Frames(5);
    EXPECT_TRUE(animator->IsInState("Idle")) << "the refused SetBool did not set the trigger";
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPaused) {
    animator->SetController(ControllerFrom(kChestController));
    world->time().timeScale = 0;
    // One frame to enter Idle and 16 that advance it by nothing, as the scaled frame time is 0.
    Frames(17);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // Unscaled, 16 frames are 0.25 s, half of the 0.5 s clip. The new mode takes effect on the
    // running state, without setting the controller again.
    Frames(16);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}

// Each case builds a two-state controller from one parameter and one transition, enters A, runs
// setAfter frames, calls set, runs the given frames and then checks whether B is current.
TEST(AnimatorTransitionTest, ConditionsAndExitTimesDecideTheTransition) {
    struct Case {
        const char* label;
        const char* parameter;   // JSON of the one parameter
        const char* transition;  // JSON of the A → B transition
        std::function<void(Animator&)> set;
        // With a pass of 1 s, n frames after entering put A at n/64 in normalized time, so 32
        // frames reach an exit time of 0.5 and 31 do not.
        int frames;  // after the entering frame
        bool taken;
        // Left at 0, the parameter is set right after A is entered.
        int setAfter = 0;  // frames after the entering frame before `set`
    };
    auto none = [](Animator&) {};
    // An exit time counts only in the frame that reaches it, and the conditions must hold in that
    // same frame. With exitTime 0.25 and p set after 30 frames, the first pass is missed and the
    // next chance is at 1.25, frame 80: 30 + 49 frames fall one short, 30 + 50 take it. Setting p
    // after 16 frames, just when 0.25 has been reached, is already too late. Greater is strict, so
    // 0.5 does not pass a threshold of 0.5, and an Int without a default starts at 0.
    const Case cases[] = {
        {"bool If", R"({"name": "p", "type": "Bool"})",
         R"({"to": "B", "conditions": [{"parameter": "p", "mode": "If"}]})", [](Animator& a) { a.SetBool("p", true); },
         1, true},
        {"bool If unset", R"({"name": "p", "type": "Bool"})",
         R"({"to": "B", "conditions": [{"parameter": "p", "mode": "If"}]})", none, 4, false},
        {"bool IfNot", R"({"name": "p", "type": "Bool", "default": true})",
         R"({"to": "B", "conditions": [{"parameter": "p", "mode": "IfNot"}]})",
         [](Animator& a) { a.SetBool("p", false); }, 1, true},
        {"float Greater", R"({"name": "p", "type": "Float"})",
         R"({"to": "B", "conditions": [{"parameter": "p", "mode": "Greater", "threshold": 0.5}]})",
         [](Animator& a) { a.SetFloat("p", 0.75f); }, 1, true},
        {"float not Greater", R"({"name": "p", "type": "Float"})",
         R"({"to": "B", "conditions": [{"parameter": "p", "mode": "Greater", "threshold": 0.5}]})",
         [](Animator& a) { a.SetFloat("p", 0.5f); }, 4, false},
        {"int Less", R"({"name": "p", "type": "Int", "default": 5})",
         R"({"to": "B", "conditions": [{"parameter": "p", "mode": "Less", "threshold": 3}]})",
         [](Animator& a) { a.SetInteger("p", 2); }, 1, true},
        {"int Equals", R"({"name": "p", "type": "Int"})",
         R"({"to": "B", "conditions": [{"parameter": "p", "mode": "Equals", "threshold": 3}]})",
         [](Animator& a) { a.SetInteger("p", 3); }, 1, true},
        {"int NotEqual", R"({"name": "p", "type": "Int"})",
         R"({"to": "B", "conditions": [{"parameter": "p", "mode": "NotEqual", "threshold": 0}]})", none, 4, false},
        {"exit time waits", R"({"name": "p", "type": "Bool"})", R"({"to": "B", "exitTime": 0.5})", none, 31, false},
        {"exit time reached", R"({"name": "p", "type": "Bool"})", R"({"to": "B", "exitTime": 0.5})", none, 32, true},
        {"exit time and condition", R"({"name": "p", "type": "Bool"})",
         R"({"to": "B", "exitTime": 0.5, "conditions": [{"parameter": "p", "mode": "If"}]})",
         [](Animator& a) { a.SetBool("p", true); }, 16, false},
        {"exit time passed before the condition", R"({"name": "p", "type": "Bool"})",
         R"({"to": "B", "exitTime": 0.25, "conditions": [{"parameter": "p", "mode": "If"}]})",
         [](Animator& a) { a.SetBool("p", true); }, 49, false, 30},
        {"exit time reached exactly a frame before the condition", R"({"name": "p", "type": "Bool"})",
         R"({"to": "B", "exitTime": 0.25, "conditions": [{"parameter": "p", "mode": "If"}]})",
         [](Animator& a) { a.SetBool("p", true); }, 1, false, 16},
        {"exit time of the next pass", R"({"name": "p", "type": "Bool"})",
         R"({"to": "B", "exitTime": 0.25, "conditions": [{"parameter": "p", "mode": "If"}]})",
         [](Animator& a) { a.SetBool("p", true); }, 50, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new world for each case, so no time or parameter value carries over from the one
        // before.
        auto world = test::MakeWorld();
        auto* animator = world->CreateGameObject("Obj")->AddComponent<Animator>();
        // A has no clip (1 s per pass) and loops; B is the target.
        animator->SetController(ControllerFrom(std::string(R"({"parameters": [)") + c.parameter +
                                               R"(], "states": [ {"name": "A", "loop": true, "transitions": [)" +
                                               c.transition + R"(]}, {"name": "B"} ]})"));
        // The extra frame is the one that enters A; it does not advance A's time.
        for (int i = 0; i < 1 + c.setAfter; ++i) world->Frame();
        c.set(*animator);
        for (int i = 0; i < c.frames; ++i) world->Frame();
        // B has no transitions, so once taken it stays current and checking after the last frame
        // is enough.
        EXPECT_EQ(animator->IsInState("B"), c.taken);
    }
}

TEST(AnimatorTransitionTest, AnyStateTransitionsComeFirstAndDoNotReenterTheirTarget) {
    auto world = test::MakeWorld();
    auto* animator = world->CreateGameObject("Obj")->AddComponent<Animator>();
    // There is no fixture here to empty the shared log.
    Calls().clear();
    animator->SetController(ControllerFrom(R"({
        "parameters": [ { "name": "hit", "type": "Trigger" }, { "name": "go", "type": "Bool" } ],
        "states": [
          { "name": "A", "transitions": [ { "to": "C", "conditions": [ { "parameter": "go", "mode": "If" } ] } ] },
          { "name": "Hit", "behaviours": [ { "type": "RecordingBehaviour", "fields": { "label": "hit" } } ] },
          { "name": "C" } ],
        "anyStateTransitions": [ { "to": "Hit", "conditions": [ { "parameter": "hit", "mode": "If" } ] } ] })"));
    world->Frame();
    // Both ways out of A are now open: its own transition to C and the any-state one to Hit.
    // Ending in Hit shows that the any-state list is tried first.
    animator->SetBool("go", true);
    animator->SetTrigger("hit");
    world->Frame();
    EXPECT_TRUE(animator->IsInState("Hit"));
    Calls().clear();
    // The trigger is set again while Hit is current. A re-entry would put "exit hit" and "enter
    // hit Hit" into the log; only updates may appear.
    animator->SetTrigger("hit");
    world->Frame();
    world->Frame();
    EXPECT_EQ(Collapsed(Calls()), Strings{"update hit"}) << "no transition from Hit to itself";
}

// Each case pairs a controller that must be refused with the start of its message: the file name,
// the path to the offending value with indices counted from 0, and the reason. The root object is
// written as "/".
TEST(AnimatorControllerParseTest, MalformedControllersNameTheFileAndJsonPath) {
    Resources::Put<AnimationClip>("Anim/Idle", test::ClipFrom(R"({ "length": 0.5 })", "Anim/Idle.json"));
    struct Case {
        const char* json;
        const char* error;
    };
    // A transition from A to A is legal in itself, so the cases that use one fail only for the
    // reason given. The label and colour cases rely on RecordingBehaviour being registered,
    // because its Fields method supplies the known names and types.
    const Case cases[] = {
        {R"({"states": []})", "C.json: /states: a controller needs at least one state"},
        {R"({})", "C.json: /: missing member \"states\""},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "C.json: /states/1/name: duplicate state \"A\""},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})",
         "C.json: /states/0/transitions/0/to: no state \"B\""},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
         "C.json: /states/0/transitions/0: a transition needs a condition or an exit time"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "x", "mode": "If"}]}]}]})",
         "C.json: /states/0/transitions/0/conditions/0/parameter: no parameter \"x\""},
        {R"({"parameters": [{"name": "f", "type": "Float"}], "states": [{"name": "A", "transitions": [{"to": "A",
            "conditions": [{"parameter": "f", "mode": "If"}]}]}]})",
         "C.json: /states/0/transitions/0/conditions/0/mode: mode does not fit parameter \"f\""},
        {R"({"parameters": [{"name": "t", "type": "Trigger", "default": true}], "states": [{"name": "A"}]})",
         "C.json: /parameters/0/default: a trigger has no default"},
        {R"({"parameters": [{"name": "t", "type": "Vector"}], "states": [{"name": "A"}]})",
         "C.json: /parameters/0/type: unknown value \"Vector\""},
        {R"({"states": [{"name": "A", "clip": "Anim/Missing"}]})", "C.json: /states/0/clip: cannot load Anim/Missing"},
        {R"({"states": [{"name": "A", "behaviours": [{"type": "NoSuchBehaviour"}]}]})",
         "C.json: /states/0/behaviours/0/type: unknown state behaviour \"NoSuchBehaviour\""},
        {R"({"states": [{"name": "A", "behaviours": [{"type": "RecordingBehaviour", "fields": {"label": 3}}]}]})",
         "C.json: /states/0/behaviours/0/fields/label: expected string"},
        {R"({"states": [{"name": "A", "behaviours": [{"type": "RecordingBehaviour", "fields": {"colour": 3}}]}]})",
         "C.json: /states/0/behaviours/0/fields/colour: unknown field \"colour\""},
        {R"({"defaultState": "Z", "states": [{"name": "A"}]})", "C.json: /defaultState: no state \"Z\""},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "exitTime": 1, "canTransitionToSelf": true}]}]})",
         "C.json: /states/0/transitions/0/canTransitionToSelf: unknown member"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        // A refused controller comes back as null, with the reason in error.
        EXPECT_FALSE(AnimatorController::ParseText(c.json, "C.json", error));
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and the parser may add detail after the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

}  // namespace
}  // namespace nf
