/*
 * Clones live object trees and checks where the copied references point, when the copy wakes and
 * what happens if a tree cannot be written. References into the cloned tree must move to the
 * matching object of the copy, while those leading out of it keep their targets. The fixture
 * builds the same tree for each test, and Recorder notes its events in a static list that shows
 * the order of loading and waking.
 */
#include <gtest/gtest.h>

#include "TemplateTestComponents.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/template/Instantiate.h"

namespace nf::test {
namespace {

// Root (EveryField) with children Sensor (Gauge, Recorder watching it) and two children both named
// "Twin" (each with a Gauge); Outside is a separate root the tree refers to.
class CloneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::events.clear();
        outside = world.CreateGameObject("Outside");
        outsideGauge = outside->AddComponent<Gauge>();
        root = world.CreateGameObject("Root");
        sensor = world.CreateGameObject("Sensor", &root->transform());
        sensorGauge = sensor->AddComponent<Gauge>();
        sensorGauge->level = 0.9f;
        Recorder* recorder = sensor->AddComponent<Recorder>();
        recorder->id = "sensor";
        recorder->watched = sensorGauge;
        world.CreateGameObject("Twin", &root->transform())->AddComponent<Gauge>()->ticks = 1;
        secondTwin = world.CreateGameObject("Twin", &root->transform());
        secondTwin->AddComponent<Gauge>()->ticks = 2;
        fields = root->AddComponent<EveryField>();
        fields->count = 11;
        // The second twin is chosen because a lookup by name would find the first one.
        fields->target = secondTwin;
        fields->gauge = outsideGauge;
        // Mixes targets inside and outside the tree, so one list needs both treatments.
        fields->gauges = {sensorGauge, outsideGauge, secondTwin->GetComponent<Gauge>()};
        fields->waypoint.marker = root;
        // Drops whatever building the tree has logged, so the list holds only what Clone causes.
        Recorder::events.clear();
    }
    World world;
    GameObject *outside, *root, *sensor, *secondTwin;
    Gauge *outsideGauge, *sensorGauge;
    EveryField* fields;
};

TEST_F(CloneTest, InnerReferencesPointAtTheCopyOuterOnesKeepTheirTargets) {
    GameObject* copy = Clone(*root);
    ASSERT_TRUE(copy);
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->transform().parent(), nullptr);
    // Children keep their order: 0 is Sensor, 1 the first Twin, 2 the second.
    GameObject& copySensor = copy->transform().GetChild(0)->gameObject();
    GameObject& copySecondTwin = copy->transform().GetChild(2)->gameObject();
    Gauge* copySensorGauge = copySensor.GetComponent<Gauge>();

    const EveryField& f = *copy->GetComponent<EveryField>();
    EXPECT_EQ(f.count, 11);
    // The second of two same-named siblings: matched by position in the tree, not by name.
    EXPECT_EQ(f.target.Get(), &copySecondTwin);
    EXPECT_EQ(f.gauge.Get(), outsideGauge);
    ASSERT_EQ(f.gauges.size(), 3u);
    EXPECT_EQ(f.gauges[0].Get(), copySensorGauge);
    EXPECT_EQ(f.gauges[1].Get(), outsideGauge);
    EXPECT_EQ(f.gauges[2].Get(), copySecondTwin.GetComponent<Gauge>());
    EXPECT_EQ(f.waypoint.marker.Get(), copy);
    // The original is untouched.
    EXPECT_EQ(fields->gauges[0].Get(), sensorGauge);
}

TEST_F(CloneTest, CopyWakesWithItsReferencesAlreadySet) {
    GameObject* copy = Clone(*root);
    ASSERT_TRUE(copy);
    Recorder* recorder = copy->transform().GetChild(0)->gameObject().GetComponent<Recorder>();
    // Awake can see 0.9 only if both the reference and the gauge's level were set before it ran.
    EXPECT_EQ(recorder->levelSeenInAwake, 0.9f);
    EXPECT_EQ(Recorder::events, (std::vector<std::string>{"loaded sensor", "awake sensor", "enable sensor"}));
}

TEST_F(CloneTest, SubtreeCopyKeepsReferencesToItsOldAncestors) {
    // The watched gauge belongs to a sibling of Sensor, outside the part that is cloned, so the
    // copy must keep watching the original.
    sensor->GetComponent<Recorder>()->watched = secondTwin->GetComponent<Gauge>();
    GameObject* copy = Clone(*sensor, &outside->transform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().parent(), &outside->transform());
    EXPECT_EQ(copy->GetComponent<Recorder>()->watched.Get(), secondTwin->GetComponent<Gauge>());
}

TEST_F(CloneTest, TreeThatCannotBeWrittenIsNotCopied) {
    // One component of an unregistered type in a child is enough to refuse the whole tree.
    world.CreateGameObject("Odd", &root->transform())->AddComponent<Unregistered>();
    uint64_t since = Log::NextIndex();
    // Counted after the tree is built, so a half-made copy left behind as a root would show.
    std::size_t roots = world.Roots().size();
    EXPECT_EQ(Clone(*root), nullptr);
    EXPECT_EQ(world.Roots().size(), roots);
    bool logged = false;
    // A find result of 0 means the message starts with that text; the part about the component
    // type may stand anywhere after it.
    for (const LogLine& line : Log::LinesSince(since))
        logged = logged || (line.text.find("Clone: Root: ") == 0 &&
                            line.text.find("component type \"Unregistered\" is not registered") != std::string::npos);
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace nf::test
