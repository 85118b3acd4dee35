/*
 * Checks how animation clips are parsed from JSON, played over time, and turned into calls on
 * components. A ClipPlayback advances through a clip, sets transforms and fields from its curves,
 * and sends its events to the components of the object. The receiving operations append to the
 * shared list from Calls(), so the tests clear that list before an action and compare it
 * afterwards. Warnings are checked in the same way, by taking a log index first and reading the
 * lines since.
 */
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/core/Log.h"

namespace nf {
namespace {
using test::Calls;
using test::ClipFrom;
using test::EventProbe;

// Offers one operation that the derived type replaces and one that it does not, so both ways of
// finding an operation can be seen in Calls().
class BaseReceiver : public Component {
    NF_COMPONENT(BaseReceiver)
public:
    void Ping() { Calls().push_back("BasePing"); }
    void Hello() { Calls().push_back("BaseHello"); }
};
class DerivedReceiver : public BaseReceiver {
    NF_COMPONENT(DerivedReceiver)
public:
    // Hides the base Ping and does not override it, as neither is virtual. Which one runs
    // therefore depends on the registration found for the type.
    void Ping() { Calls().push_back("DerivedPing"); }
};
// Hello is registered for the base alone, so a DerivedReceiver can reach it just by way of its
// base type.
NF_ANIMATION_EVENT(BaseReceiver, Ping)
NF_ANIMATION_EVENT(BaseReceiver, Hello)
NF_ANIMATION_EVENT(DerivedReceiver, Ping)

// One object with an EventProbe, and a playback of a clip on it.
class ClipPlaybackTest : public ::testing::Test {
protected:
    ClipPlaybackTest() {
        Calls().clear();
        root = world->CreateGameObject("Root");
        probe = root->AddComponent<EventProbe>();
    }
    ClipPlayback Play(const std::string& json, WrapMode wrap = WrapMode::Default) {
        return ClipPlayback(ClipFrom(json), *root, wrap);
    }
    // Clears the list first, so the result holds the calls of this step alone. The callback is
    // asked whether to go on; true lets the step run to its end.
    std::vector<std::string> Step(ClipPlayback& p, double seconds) {
        Calls().clear();
        p.Advance(seconds, [] { return true; });
        return Calls();
    }
    using Strings = std::vector<std::string>;

    // Initialised here, so the world exists before the constructor body creates objects in it. The
    // two pointers below refer into this world.
    std::unique_ptr<World> world = test::MakeWorld();
    GameObject* root;
    EventProbe* probe;
};

// Listed out of time order on purpose: the calls can come as 1, 2, 3 only if the clip sorts its
// events.
const char* kThreeEvents = R"({ "length": 1, "events": [
    { "time": 0.75, "function": "Count", "int": 3 },
    { "time": 0.25, "function": "Count", "int": 1 },
    { "time": 0.5, "function": "Count", "int": 2 } ] })";

TEST_F(ClipPlaybackTest, AStepThatJumpsOverEventsFiresThemAllInTimeOrder) {
    ClipPlayback p = Play(kThreeEvents);
    EXPECT_EQ(Step(p, 0.2), Strings{});
    // Moves from 0.2 to 0.6 and so passes 0.25 and 0.5 in one step. The next step passes 0.75 and
    // ends the clip, since 5.0 is far beyond its length of 1.
    EXPECT_EQ(Step(p, 0.4), (Strings{"Count 1", "Count 2"}));
    EXPECT_EQ(Step(p, 5.0), Strings{"Count 3"});
    EXPECT_TRUE(p.finished());
    EXPECT_EQ(Step(p, 1.0), Strings{}) << "a finished clip fires nothing more";
}

TEST_F(ClipPlaybackTest, EventsAtTheStartAndExactlyOnAStepEndFireOnce) {
    ClipPlayback p = Play(R"({ "length": 1, "events": [ { "time": 0, "function": "Say", "string": "start" },
                                                       { "time": 0.5, "function": "Say", "string": "half" } ] })");
    // The first step includes its start, and a step includes its end. The event at 0.5 therefore
    // belongs to this step, and the next one, from 0.5 to 0.75, does not repeat it.
    EXPECT_EQ(Step(p, 0.5), (Strings{"Say start", "Say half"}));
    EXPECT_EQ(Step(p, 0.25), Strings{});
    p.Rewind();
    EXPECT_EQ(Step(p, 0.1), Strings{"Say start"}) << "a rewound clip includes time 0 again";
}

TEST_F(ClipPlaybackTest, LoopingClipFiresTheEventsOfEveryPassOnWrap) {
    ClipPlayback p = Play(R"({ "length": 1, "wrapMode": "Loop", "events": [
        { "time": 0, "function": "Say", "string": "start" }, { "time": 0.9, "function": "Say", "string": "end" } ] })");
    EXPECT_EQ(Step(p, 0.5), Strings{"Say start"});
    // From 0.5 on by 0.7 makes 1.2: the event at 0.9 fires, the clip wraps, the event at 0 fires,
    // and 0.2 of the new pass is left over.
    EXPECT_EQ(Step(p, 0.7), (Strings{"Say end", "Say start"}));
    EXPECT_FLOAT_EQ(p.localTime(), 0.2f);
    // From 0.2 on by 2.0 makes 2.2, which wraps twice, so both events fire twice.
    EXPECT_EQ(Step(p, 2.0), (Strings{"Say end", "Say start", "Say end", "Say start"}));
    EXPECT_FALSE(p.finished());
}

TEST_F(ClipPlaybackTest, PingPongFiresOnTheWayBackInReverseOrder) {
    ClipPlayback p = Play(R"({ "length": 1, "wrapMode": "PingPong", "events": [
        { "time": 0, "function": "Say", "string": "start" },
        { "time": 0.25, "function": "Say", "string": "a" }, { "time": 0.75, "function": "Say", "string": "b" } ] })");
    // Ends exactly at the turning point, so the second step runs from 1 back to 0 and meets 0.75,
    // then 0.25, then 0.
    EXPECT_EQ(Step(p, 1.0), (Strings{"Say start", "Say a", "Say b"}));
    EXPECT_EQ(Step(p, 1.0), (Strings{"Say b", "Say a", "Say start"}));
    EXPECT_FLOAT_EQ(p.localTime(), 0.0f);
    // Runs forward again from 0 to 0.5. The event at 0 already fired at the end of the way back.
    EXPECT_EQ(Step(p, 0.5), Strings{"Say a"}) << "turning at the start does not fire its event twice";
}

TEST_F(ClipPlaybackTest, AnEventThatStopsThePlaybackEndsTheStep) {
    ClipPlayback p = ClipPlayback(ClipFrom(kThreeEvents), *root, WrapMode::Default);
    Calls().clear();
    int asked = 0;
    // The callback is asked after an event has fired. It answers true after the first and false
    // after the second, so the event at 0.75 is left out although the step covers the whole clip.
    p.Advance(1.0, [&] { return ++asked < 2; });
    EXPECT_EQ(Calls(), (Strings{"Count 1", "Count 2"}));
}

TEST_F(ClipPlaybackTest, CurvesDriveTransformsAndFieldsAndMissingTargetsAreReported) {
    auto* child = world->CreateGameObject("Lid", &root->transform());
    // Taken before the playback is created, because the warnings come from connecting curves to
    // their targets and not from the first step.
    uint64_t mark = Log::NextIndex();
    ClipPlayback p = Play(R"({ "curves": [
        { "path": "Lid", "property": "position", "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [2, 4, 0] } ] },
        { "path": "", "property": "rotation", "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 720, 0] } ] },
        { "path": "", "component": "EventProbe", "field": "level", "keys": [ { "time": 0, "value": 1 }, { "time": 1, "value": 3 } ] },
        { "path": "", "component": "EventProbe", "field": "tint.a", "interpolation": "Constant",
          "keys": [ { "time": 0, "value": 1 }, { "time": 0.5, "value": 0 } ] },
        { "path": "Missing", "property": "scale", "keys": [ { "time": 0, "value": [1, 1, 1] } ] },
        { "path": "", "component": "EventProbe", "field": "count", "keys": [ { "time": 0, "value": 1 } ] },
        { "path": "", "component": "Camera", "field": "fieldOfView", "keys": [ { "time": 0, "value": 1 } ] } ] })");
    std::vector<std::string> warnings;
    for (const auto& line : Log::LinesSince(mark)) warnings.push_back(line.text);
    // Three curves cannot be connected: one has no object, one names a field that is not a float,
    // and one names an absent component. Each gives one warning, and the other curves still play.
    EXPECT_EQ(warnings, (Strings{"Animation Test on Root: no object at \"Missing\"",
                                 "Animation Test on Root: EventProbe has no float field \"count\"",
                                 "Animation Test on Root: Root has no Camera"}));

    // A quarter of the way gives 0.5 of 2, 1 of 4, 180 of 720 degrees, and 1.5 between 1 and 3.
    // The rotation works on the angles themselves, as 0 and 720 degrees are the same orientation
    // and would otherwise show no turn.
    Step(p, 0.25);
    EXPECT_FLOAT_EQ(child->transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(child->transform().localPosition().y, 1.0f);
    EXPECT_NEAR(root->transform().localEulerAngles().y, 180.0f, 1e-3) << "0 to 720 degrees turns twice";
    EXPECT_FLOAT_EQ(probe->level, 1.5f);
    EXPECT_FLOAT_EQ(probe->tint.a, 1.0f) << "a constant key holds until the next";
    // Now at 0.75: the level is 1 + 2 * 0.75 = 2.5, and tint.a has taken the value of its key at
    // 0.5 without passing through values in between.
    Step(p, 0.5);
    EXPECT_FLOAT_EQ(probe->tint.a, 0.0f);
    EXPECT_FLOAT_EQ(probe->level, 2.5f);
}

TEST(AnimationEventsTest, ReachesEveryComponentWithTheOperationAndSkipsTheOthers) {
    auto world = test::MakeWorld();
    GameObject* go = world->CreateGameObject("Chest");
    go->AddComponent<EventProbe>();
    go->AddComponent<test::Silent>();
    go->AddComponent<test::OtherProbe>();
    go->AddComponent<EventProbe>();
    Calls().clear();
    uint64_t mark = Log::NextIndex();
    // The result counts the components reached: both EventProbes and the OtherProbe, in the order
    // they were added. Silent has no Ping and is passed over without a warning.
    EXPECT_EQ(AnimationEvents::Send(*go, "Ping"), 3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Ping@Chest", "OtherPing", "Ping@Chest"}));
    EXPECT_EQ(AnimationEvents::Send(*go, "Unknown"), 0);
    EXPECT_TRUE(Log::LinesSince(mark).empty()) << "no receiver is not an error";
}

TEST(AnimationEventsTest, DerivedTypesGetTheirBaseOperationsUnlessTheyHaveTheirOwn) {
    auto world = test::MakeWorld();
    GameObject* go = world->CreateGameObject("Obj");
    go->AddComponent<DerivedReceiver>();
    Calls().clear();
    AnimationEvents::Send(*go, "Hello");
    // The derived type has its own Ping, which takes the place of the base one, so a single call
    // is recorded and not two.
    AnimationEvents::Send(*go, "Ping");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"BaseHello", "DerivedPing"}));
}

// An int is accepted where a float is wanted, and no argument gives an int parameter 0. Text is
// not converted to a number, a bool not to text, and a component does not stand in for its
// GameObject.
TEST(AnimationEventsTest, ArgumentsReachTheParameterTypeOrAreRefused) {
    auto world = test::MakeWorld();
    GameObject* go = world->CreateGameObject("Obj");
    go->AddComponent<EventProbe>();
    GameObject* other = world->CreateGameObject("Other");
    struct Case {
        const char* operation;
        AnimationEventArg arg;
        const char* call;  // "" = refused with this warning
        const char* warning = "";
    };
    const Case cases[] = {
        {"Count", AnimationEventArg::OfInt(3), "Count 3"},
        {"Count", AnimationEventArg(), "Count 0"},
        {"Scale", AnimationEventArg::OfInt(2), "Scale 2.000000"},
        {"Scale", AnimationEventArg::OfFloat(0.5f), "Scale 0.500000"},
        {"Say", AnimationEventArg::OfString("hi"), "Say hi"},
        {"Target", AnimationEventArg::OfObject(other), "Target Other"},
        {"Target", AnimationEventArg::OfObject(go->GetComponent<EventProbe>()), "",
         "Animation event Target on EventProbe of Obj: expects GameObject, got object EventProbe"},
        {"Count", AnimationEventArg::OfString("3"), "",
         "Animation event Count on EventProbe of Obj: expects int, got string"},
        {"Say", AnimationEventArg::OfBool(true), "",
         "Animation event Say on EventProbe of Obj: expects string, got bool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation + std::string(" ") + c.call);
        Calls().clear();
        uint64_t mark = Log::NextIndex();
        AnimationEvents::Send(*go, c.operation, c.arg);
        // Tests the first character: an empty call text marks a case that must be refused, with no
        // call and exactly one warning.
        if (*c.call) {
            EXPECT_EQ(Calls(), std::vector<std::string>{c.call});
        } else {
            EXPECT_TRUE(Calls().empty());
            auto lines = Log::LinesSince(mark);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].level, LogLevel::Warning);
            EXPECT_EQ(lines[0].text, c.warning);
        }
    }
}

TEST(AnimationClipParseTest, MalformedClipsNameTheFileAndJsonPath) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Paths count from 0, so /curves/0/keys/1/time is the second key of the first curve. A missing
    // member is reported at the object that lacks it, an unknown or wrong one at the member
    // itself.
    const Case cases[] = {
        {R"([1])", "Anim.json: /: expected object, got array"},
        {R"({"speed": 2})", "Anim.json: /speed: unknown member \"speed\""},
        {R"({"wrapMode": "Forever"})", "Anim.json: /wrapMode: unknown value \"Forever\""},
        {R"({"length": -1})", "Anim.json: /length: must not be negative"},
        {R"({"curves": [{"property": "position"}]})", "Anim.json: /curves/0: missing member \"keys\""},
        {R"({"curves": [{"property": "spin", "keys": [{"time": 0, "value": [0,0,0]}]}]})",
         "Anim.json: /curves/0/property: unknown value \"spin\""},
        {R"({"curves": [{"property": "scale", "keys": []}]})",
         "Anim.json: /curves/0/keys: a curve needs at least one key"},
        {R"({"curves": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1]}]}]})",
         "Anim.json: /curves/0/keys/0/value: "},
        {R"({"curves": [{"property": "scale", "keys": [{"time": 1, "value": [1,1,1]}, {"time": 0.5, "value": [1,1,1]}]}]})",
         "Anim.json: /curves/0/keys/1/time: keys must be in time order"},
        {R"({"curves": [{"component": "CanvasGroup", "keys": [{"time": 0, "value": 1}]}]})",
         "Anim.json: /curves/0: missing member \"field\""},
        {R"({"curves": [{"component": "CanvasGroup", "field": "alpha", "keys": [{"time": 0, "value": "x"}]}]})",
         "Anim.json: /curves/0/keys/0/value: expected number"},
        {R"({"events": [{"time": 1}]})", "Anim.json: /events/0: missing member \"function\""},
        {R"({"events": [{"time": 1, "function": ""}]})", "Anim.json: /events/0/function: must name an operation"},
        {R"({"events": [{"time": 1, "function": "F", "int": 1, "string": "s"}]})",
         "Anim.json: /events/0: an event takes at most one argument"},
        {R"({"events": [{"time": 1, "function": "F", "int": 1.5}]})", "Anim.json: /events/0/int: "},
        {R"({"events": [)", "Anim.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(AnimationClip::ParseText(c.json, "Anim.json", error));
        // Compares just the start of the message, so entries that end in "value: " or "int: " fix
        // the place of the error and leave the rest of the wording open.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(AnimationClipParseTest, LengthDefaultsToTheLastKeyOrEvent) {
    auto clip = ClipFrom(R"({ "curves": [ { "property": "scale", "keys": [ { "time": 0.4, "value": [1, 1, 1] } ] } ],
                             "events": [ { "time": 0.7, "function": "Ping" } ] })",
                         "Animations/Pulse.json");
    // The last key is at 0.4 and the event at 0.7, and the later of the two sets the length when
    // the clip gives none.
    EXPECT_FLOAT_EQ(clip->length(), 0.7f);
    // The name is taken from the file path, without its folder and extension.
    EXPECT_EQ(clip->name(), "Pulse");
    EXPECT_EQ(clip->wrapMode(), WrapMode::Default);
}

}  // namespace
}  // namespace nf
