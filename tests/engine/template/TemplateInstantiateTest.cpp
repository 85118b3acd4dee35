/*
 * Turns JSON templates into live object trees and checks the order of loading and waking, how
 * references given as paths are resolved, how templates place other templates and how failures are
 * reported. One fixture works on text parsed in memory; the other writes files under a temporary
 * content root, so that loading, caching and nesting go through Resources. Recorder's static event
 * list shows the order, and both fixtures empty it before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TemplateTestComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"

namespace nf::test {
namespace {

namespace fs = std::filesystem;

// Returns null after recording the failure, because the fatal ASSERT macros cannot be used in a
// function that returns a value. Callers must therefore check the pointer before using it.
std::shared_ptr<Template> ParseOrFail(const std::string& text) {
    auto result = Template::ParseText(text, "Test.json");
    if (!result.ok()) {
        ADD_FAILURE() << result.error().message;
        return nullptr;
    }
    return result.value();
}

// Counts only error lines from the given index on, so a caller takes Log::NextIndex() before the
// step it wants to check.
bool Logged(uint64_t since, const std::string& text) {
    for (const LogLine& line : Log::LinesSince(since))
        if (line.level == LogLevel::Error && line.text.find(text) != std::string::npos) return true;
    return false;
}

// Each branch covers one case: Hidden is inactive with an active child, Off has a disabled
// component on an active object, and Root refers to Sensor, which comes after it in the tree. Last
// uses the same path "Sensor", so paths start at the template's root and not at the object that
// holds them.
const char* kLifecycle = R"({
  "name": "Root",
  "components": [ { "type": "Recorder", "fields": { "id": "root", "watched": "Sensor" } } ],
  "children": [
    { "name": "Sensor", "components": [ { "type": "Gauge", "fields": { "level": 0.25 } },
                                        { "type": "Recorder", "fields": { "id": "sensor" } } ] },
    { "name": "Hidden", "active": false,
      "components": [ { "type": "Recorder", "fields": { "id": "hidden" } } ],
      "children": [ { "name": "Deep", "components": [ { "type": "Recorder", "fields": { "id": "deep" } } ] } ] },
    { "name": "Off", "components": [ { "type": "Recorder", "enabled": false, "fields": { "id": "off" } } ] },
    { "name": "Last", "components": [ { "type": "Recorder", "fields": { "id": "last", "watched": "Sensor" } } ] }
  ]
})";

class TemplateLifecycleTest : public ::testing::Test {
protected:
    // The list is static and outlives each test, so events of an earlier one would otherwise
    // remain in it.
    void SetUp() override { Recorder::events.clear(); }
    World world;
};

TEST_F(TemplateLifecycleTest, AwakeRunsInsideInstantiateForActiveObjectsInHierarchyOrder) {
    auto tmpl = ParseOrFail(kLifecycle);
    ASSERT_TRUE(tmpl);
    GameObject* root = Instantiate(*tmpl, nullptr, world);
    ASSERT_TRUE(root);
    // The whole tree is loaded first, inactive branch included, and only then do active objects
    // wake, parent before child. Each one is enabled right after its own awake. The disabled
    // component wakes but gets no enable, while hidden and deep are loaded and nothing more.
    std::vector<std::string> expected = {
        "loaded root", "loaded sensor", "loaded hidden", "loaded deep", "loaded off", "loaded last",
        "awake root",  "enable root",   "awake sensor",  "enable sensor", "awake off", "awake last",
        "enable last",
    };
    EXPECT_EQ(Recorder::events, expected);

    // Activating the inactive branch later wakes it, parent first.
    Recorder::events.clear();
    // Deep is active itself and was held back only by its parent, so it wakes in the same call.
    root->transform().Find("Hidden")->gameObject().SetActive(true);
    expected = {"awake hidden", "enable hidden", "awake deep", "enable deep"};
    EXPECT_EQ(Recorder::events, expected);
}

TEST_F(TemplateLifecycleTest, AwakeSeesLoadedFieldsOfReferencedObjects) {
    auto tmpl = ParseOrFail(kLifecycle);
    ASSERT_TRUE(tmpl);
    GameObject* root = Instantiate(*tmpl, nullptr, world);
    ASSERT_TRUE(root);
    Gauge* sensor = root->transform().Find("Sensor")->gameObject().GetComponent<Gauge>();
    Recorder* first = root->GetComponent<Recorder>();
    Recorder* last = root->transform().Find("Last")->gameObject().GetComponent<Recorder>();
    EXPECT_EQ(first->watched.Get(), sensor);
    // The root wakes before Sensor exists in hierarchy order, yet sees its loaded level, not 0.5.
    EXPECT_EQ(first->levelSeenInAwake, 0.25f);
    EXPECT_EQ(last->levelSeenInAwake, 0.25f);
}

TEST_F(TemplateLifecycleTest, UnderAnInactiveParentNothingWakesUntilItIsActivated) {
    GameObject* parent = world.CreateGameObject("Parent");
    // The child is active in its own right, but an inactive parent limits it to loading.
    // Activating the parent brings the missing awake and enable.
    parent->SetActive(false);
    auto tmpl = ParseOrFail(R"({"name":"Child","components":[{"type":"Recorder","fields":{"id":"child"}}]})");
    ASSERT_TRUE(tmpl);
    GameObject* child = Instantiate(*tmpl, &parent->transform(), world);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_EQ(Recorder::events, std::vector<std::string>{"loaded child"});
    parent->SetActive(true);
    EXPECT_EQ(Recorder::events, (std::vector<std::string>{"loaded child", "awake child", "enable child"}));
}

TEST_F(TemplateLifecycleTest, ParentFromAnotherWorldIsRefused) {
    World other;
    GameObject* foreign = other.CreateGameObject("Foreign");
    auto tmpl = ParseOrFail(R"({"name":"Child"})");
    ASSERT_TRUE(tmpl);
    uint64_t since = Log::NextIndex();
    EXPECT_EQ(Instantiate(*tmpl, &foreign->transform(), world), nullptr);
    EXPECT_TRUE(Logged(since, "Instantiate: Test.json: the parent belongs to another world"));
    // The refusal leaves no object behind in the target world.
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(TemplateLifecycleTest, ComponentReferenceTakesTheFirstComponentOfItsType) {
    // The path names an object, and the type of the field picks the component on it: the Recorder
    // is passed over and the first Gauge, with ticks 1, is taken over the second.
    auto tmpl = ParseOrFail(R"({"name":"R",
        "components":[{"type":"Recorder","fields":{"watched":"Pair"}}],
        "children":[{"name":"Pair","components":[{"type":"Recorder"},{"type":"Gauge","fields":{"ticks":1}},
                                                 {"type":"Gauge","fields":{"ticks":2}}]}]})");
    ASSERT_TRUE(tmpl);
    GameObject* root = Instantiate(*tmpl, nullptr, world);
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->GetComponent<Recorder>()->watched);
    EXPECT_EQ(root->GetComponent<Recorder>()->watched->ticks, 1);
}

// Template files under a temporary content root.
class TemplateFilesTest : public ::testing::Test {
protected:
    // The test's name is part of the folder's, so tests of this fixture that run at the same time
    // in separate processes do not delete each other's files.
    void SetUp() override {
        Recorder::events.clear();
        m_Root = fs::temp_directory_path() /
                 ("nf_template_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
        Resources::SetRoot(m_Root);
    }
    void TearDown() override {
        // Tests reuse paths such as Prefabs/Key, so a template left in the cache would hide the
        // file that the next test writes.
        Resources::ClearCache();
        fs::remove_all(m_Root);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::path file = m_Root / path;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a test loads the file.
        std::ofstream(file) << text;
    }
    // The key's recorder refers to its own child Body, which makes it visible whether a placed
    // copy finds its own Body or that of another copy.
    void WriteKeyPrefab() {
        Write("Prefabs/Key.json", R"({"name":"Key",
            "components":[{"type":"Recorder","fields":{"id":"key","watched":"Body"}}],
            "children":[{"name":"Body","components":[{"type":"Gauge","fields":{"level":0.75}}]}]})");
    }
    fs::path m_Root;
    World world;
};

TEST_F(TemplateFilesTest, NestedPlacementsKeepTheirReferencesInsideEachCopy) {
    WriteKeyPrefab();
    // A placement can override the name, transform and active state of the template it places.
    // Hud's paths start at Level and can reach into a placed copy, as KeyA/Body does.
    Write("Scenes/Level.json", R"({"name":"Level","children":[
        {"template":"Prefabs/Key","name":"KeyA","transform":{"position":[1,0,0]}},
        {"template":"Prefabs/Key","name":"KeyB","active":false},
        {"name":"Hud","components":[{"type":"EveryField","fields":{"gauge":"KeyA/Body","target":"KeyB"}}]}]})");
    GameObject* level = Instantiate("Scenes/Level", nullptr, world);
    ASSERT_TRUE(level);
    Transform* keyA = level->transform().Find("KeyA");
    Transform* keyB = level->transform().Find("KeyB");
    ASSERT_TRUE(keyA && keyB);
    EXPECT_EQ(keyA->localPosition(), Vector3(1, 0, 0));
    EXPECT_TRUE(keyA->gameObject().activeSelf());
    EXPECT_FALSE(keyB->gameObject().activeSelf());

    Gauge* bodyA = keyA->Find("Body")->gameObject().GetComponent<Gauge>();
    Gauge* bodyB = keyB->Find("Body")->gameObject().GetComponent<Gauge>();
    // Inside a placement the path "Body" starts at the placed key and not at Level, so each copy
    // finds its own gauge.
    EXPECT_EQ(keyA->gameObject().GetComponent<Recorder>()->watched.Get(), bodyA);
    EXPECT_EQ(keyB->gameObject().GetComponent<Recorder>()->watched.Get(), bodyB);
    EXPECT_EQ(bodyA->level, 0.75f);

    EveryField* hud = level->transform().Find("Hud")->gameObject().GetComponent<EveryField>();
    EXPECT_EQ(hud->gauge.Get(), bodyA);
    // An inactive object can still be the target of a reference.
    EXPECT_EQ(hud->target.Get(), &keyB->gameObject());
    // Only the active copy woke.
    EXPECT_EQ(std::count(Recorder::events.begin(), Recorder::events.end(), "awake key"), 1);
}

TEST_F(TemplateFilesTest, AFileMayItselfPlaceAnotherTemplate) {
    WriteKeyPrefab();
    // The root of this file is itself a placement: components and children come from Key, while
    // name and scale are replaced here.
    Write("Prefabs/BigKey.json", R"({"template":"Prefabs/Key","name":"BigKey","transform":{"scale":[2,2,2]}})");
    GameObject* key = Instantiate("Prefabs/BigKey", nullptr, world);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->name, "BigKey");
    EXPECT_EQ(key->transform().localScale(), Vector3(2));
    // Renaming the root does not break the reference, since the path "Body" does not contain the
    // root's name.
    EXPECT_EQ(key->GetComponent<Recorder>()->watched.Get(),
              key->transform().Find("Body")->gameObject().GetComponent<Gauge>());
}

TEST_F(TemplateFilesTest, TemplatesAreCachedByPath) {
    WriteKeyPrefab();
    auto first = Resources::Load<Template>("Prefabs/Key");
    ASSERT_TRUE(first);
    // The stored path has the extension even though the template was asked for without it.
    EXPECT_EQ(first->path(), "Prefabs/Key.json");
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Key"), first);
}

TEST_F(TemplateFilesTest, PlacementErrorsNameTheFileAndPath) {
    Write("Scenes/Missing.json", R"({"name":"L","children":[{"template":"Prefabs/Nope","name":"N"}]})");
    // Loop places Loop2 and Loop2 places Loop again, a cycle that would never end if it were
    // followed.
    Write("Prefabs/Loop.json", R"({"name":"A","children":[{"template":"Prefabs/Loop2","name":"B"}]})");
    Write("Prefabs/Loop2.json", R"({"name":"B","children":[{"template":"Prefabs/Loop","name":"A"}]})");
    Write("Prefabs/Bad.json", R"({"name":"Bad","components":[{"type":"Gauge","fields":{"level":true}}]})");
    // This file is well formed itself; the fault lies in the template it places.
    Write("Scenes/HasBad.json", R"({"name":"L","children":[{"template":"Prefabs/Bad","name":"N"}]})");

    std::string error;
    EXPECT_FALSE(Resources::Load<Template>("Scenes/Missing", &error));
    // Searching backwards from position 0 can match only at the start, so this checks the prefix:
    // the file, then the JSON path of the first child's template key, then the reason.
    EXPECT_EQ(error.rfind("Scenes/Missing.json: /children/0/template: cannot load template \"Prefabs/Nope\": ", 0),
              0u)
        << error;

    EXPECT_FALSE(Resources::Load<Template>("Prefabs/Loop", &error));
    // Searched for anywhere in the text, so other context may stand in front of the message.
    EXPECT_NE(error.find("Prefabs/Loop.json: places itself through its own template placements"), std::string::npos)
        << error;

    EXPECT_FALSE(Resources::Load<Template>("Scenes/HasBad", &error));
    // The error must lead to the placed file and the field inside it, not just to the scene that
    // places it.
    EXPECT_NE(error.find("Prefabs/Bad.json: /components/0/fields/level: expected number, got boolean"),
              std::string::npos)
        << error;
}

TEST_F(TemplateFilesTest, InstantiateByPathLogsWhatFailed) {
    uint64_t since = Log::NextIndex();
    // Instantiating by path reports failure as a null result and a log entry, which quotes the
    // path as given, without an extension.
    EXPECT_EQ(Instantiate("Scenes/Absent", nullptr, world), nullptr);
    EXPECT_TRUE(Logged(since, "Instantiate: Scenes/Absent: "));
    EXPECT_TRUE(world.Roots().empty());
}

}  // namespace
}  // namespace nf::test
