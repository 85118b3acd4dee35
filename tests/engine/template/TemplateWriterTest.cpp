/*
 * Checks that TemplateWriter turns a live object tree into JSON that loads back to the same tree,
 * and that it refuses trees for which this cannot work. SampleTree supplies a hierarchy with
 * awkward values, which the tests write, parse, instantiate and compare. Other tests pin down the
 * exact text layout, the error messages, saving to disk and the separate Dump of a single
 * component. Unlike Write, Dump accepts values and references that need not load again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "TemplateTestComponents.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/template/Instantiate.h"
#include "engine/template/TemplateFieldWriter.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateWriter.h"

namespace nf::test {
namespace {

namespace fs = std::filesystem;

// Root (EveryField) with children A (inactive, moved, disabled Gauge), B (Gauge) and B/C (Recorder
// watching B's gauge). Every EveryField value differs from its default.
struct SampleTree {
    // The order matters: objects and B's gauge must exist before the references to them are set. A
    // is created before B, and the round trip relies on that child order.
    explicit SampleTree(World& world) {
        root = world.CreateGameObject("Root");
        root->tag = "Player";
        root->layer = 5;
        a = world.CreateGameObject("A", &root->transform());
        b = world.CreateGameObject("B", &root->transform());
        c = world.CreateGameObject("C", &b->transform());
        a->SetActive(false);
        a->tag = "Finish";
        a->transform().SetLocalPosition(Vector3(0.1f, -2.5f, 1e-7f));
        a->transform().SetLocalRotation(QuaternionFromEuler(Vector3(10, 20, 30)));
        a->transform().SetLocalScale(Vector3(2, 0.5f, 1));
        a->AddComponent<Gauge>()->SetEnabled(false);
        bGauge = b->AddComponent<Gauge>();
        // One third has no finite decimal form, so it survives only if enough digits are written
        // to get the same float back.
        bGauge->level = 1.0f / 3.0f;
        bGauge->ticks = -9;
        c->AddComponent<Recorder>()->watched = bGauge;

        f = root->AddComponent<EveryField>();
        f->flag = true;
        // The lowest int, whose magnitude does not fit in a positive int.
        f->count = std::numeric_limits<int>::min();
        f->speed = 0.1f;
        // Holds a quote and a backslash, which JSON must escape, and a two-byte UTF-8 letter.
        f->label = "Qu\"ote\\ and \xc3\xbcnicode";
        // 16777216 is 2 to the power 24, beyond which floats skip whole numbers, and the other
        // value is the lowest finite float.
        f->v2 = Vector2(16777216.0f, -3.4028235e38f);
        // The smallest subnormal float, the smallest normal one and negative zero: too few digits
        // or a flush to zero would change them.
        f->v3 = Vector3(1e-45f, 1.17549435e-38f, -0.0f);
        f->v4 = Vector4(0.3f, 0.7f, 123456.789f, -1);
        f->rotation = Quaternion(0.4f, 0.1f, 0.2f, 0.3f);  // not normalised: kept as written
        f->tint = Color(0.2f, 0.4f, 0.6f, 0.8f);
        f->texture = AssetPath{"Textures/Wood 2.png"};
        f->mood = Mood::Angry;
        f->target = b;
        f->gauge = bGauge;
        f->numbers = {3, 1, 2};
        // The empty second entry must stay in the list as null; dropping it would shift the
        // entries after it.
        f->gauges = {bGauge, nullptr};
        f->waypoint = Waypoint{"start", Vector3(1, 2, 3), {7}, Ref<GameObject>(c)};
        // The comma and brackets inside the first label look like array syntax, and formatting
        // must leave them alone. The second waypoint has an empty marker.
        f->route = {Waypoint{"one, [two]", Vector3(0), {}, Ref<GameObject>(root)}, Waypoint{"two", Vector3(5), {1, 2}, {}}};
        // The empty middle row checks that a list inside a list keeps its place even without
        // elements.
        f->grid = {{1.5f, 2}, {}, {3}};
    }
    // Plain pointers to objects that belong to the World given to the constructor, so a SampleTree
    // must not be used after that World is gone.
    GameObject *root, *a, *b, *c;
    Gauge* bGauge;
    EveryField* f;
};

TEST(TemplateWriterTest, RoundTripKeepsEveryFieldAndReference) {
    World world;
    SampleTree tree(world);
    auto written = TemplateWriter::Write(*tree.root);
    ASSERT_TRUE(written.ok()) << written.error().message;
    auto tmpl = Template::ParseText(TemplateWriter::Format(written.value()), "RoundTrip.json");
    ASSERT_TRUE(tmpl.ok()) << tmpl.error().message;

    // A second world keeps the copy apart from the original, so nothing in it can be mistaken for
    // an object of the source tree.
    World other;
    GameObject* copy = Instantiate(*tmpl.value(), nullptr, other);
    ASSERT_TRUE(copy);
    auto rewritten = TemplateWriter::Write(*copy);
    ASSERT_TRUE(rewritten.ok()) << rewritten.error().message;
    // Compares the JSON of the copy with that of the original, which covers every written member
    // at once.
    EXPECT_EQ(rewritten.value(), written.value());

    // The values themselves, so that a field lost both ways cannot pass.
    EXPECT_EQ(copy->tag, "Player");
    EXPECT_EQ(copy->layer, 5);
    GameObject& a = copy->transform().GetChild(0)->gameObject();
    GameObject& b = copy->transform().GetChild(1)->gameObject();
    GameObject& c = b.transform().GetChild(0)->gameObject();
    EXPECT_EQ(a.name, "A");
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(a.tag, "Finish");
    EXPECT_EQ(a.transform().localPosition(), tree.a->transform().localPosition());
    EXPECT_EQ(a.transform().localRotation(), tree.a->transform().localRotation());
    EXPECT_EQ(a.transform().localScale(), tree.a->transform().localScale());
    EXPECT_FALSE(a.GetComponent<Gauge>()->enabled());
    Gauge* bGauge = b.GetComponent<Gauge>();
    EXPECT_EQ(bGauge->level, 1.0f / 3.0f);
    EXPECT_EQ(bGauge->ticks, -9);
    EXPECT_EQ(c.GetComponent<Recorder>()->watched.Get(), bGauge);

    const EveryField& o = *tree.f;
    const EveryField& f = *copy->GetComponent<EveryField>();
    EXPECT_EQ(f.flag, o.flag);
    EXPECT_EQ(f.count, o.count);
    EXPECT_EQ(f.speed, o.speed);
    EXPECT_EQ(f.label, o.label);
    EXPECT_EQ(f.v2, o.v2);
    EXPECT_EQ(f.v3, o.v3);
    // Needed besides the comparison above, because -0.0f == 0.0f holds and a lost sign would go
    // unnoticed.
    EXPECT_TRUE(std::signbit(f.v3.z));
    EXPECT_EQ(f.v4, o.v4);
    EXPECT_EQ(f.rotation, o.rotation);
    EXPECT_EQ(f.tint, o.tint);
    EXPECT_EQ(f.texture, o.texture);
    EXPECT_EQ(f.mood, o.mood);
    // References are checked against objects of the copy. Comparing them with the source tree
    // would be wrong, since a loaded reference has to point within its own tree.
    EXPECT_EQ(f.target.Get(), &b);
    EXPECT_EQ(f.gauge.Get(), bGauge);
    EXPECT_EQ(f.numbers, o.numbers);
    // Ends the test on a wrong size, because the next lines index into the list.
    ASSERT_EQ(f.gauges.size(), 2u);
    EXPECT_EQ(f.gauges[0].Get(), bGauge);
    EXPECT_FALSE(f.gauges[1]);
    EXPECT_EQ(f.waypoint.label, "start");
    EXPECT_EQ(f.waypoint.point, Vector3(1, 2, 3));
    EXPECT_EQ(f.waypoint.ids, std::vector<int>{7});
    EXPECT_EQ(f.waypoint.marker.Get(), &c);
    ASSERT_EQ(f.route.size(), 2u);
    EXPECT_EQ(f.route[0].marker.Get(), copy);
    EXPECT_EQ(f.route[1].label, "two");
    EXPECT_EQ(f.route[1].ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(f.grid, o.grid);
}

TEST(TemplateWriterTest, DefaultsAreLeftOutFloatsWrittenShortAndVectorsOnOneLine) {
    World world;
    GameObject* root = world.CreateGameObject("Plain");
    root->AddComponent<Gauge>()->level = 0.1f;
    world.CreateGameObject("Moved", &root->transform())->transform().SetLocalPosition(Vector3(1, 0.5f, 0));
    auto written = TemplateWriter::Write(*root);
    ASSERT_TRUE(written.ok()) << written.error().message;
    // The match is exact, down to the final line break. Default tag, layer, rotation and scale are
    // absent, yet a component's fields are listed in full: ticks appears with its default of 3. As
    // a double, 0.1f is 0.10000000149..., but the short form 0.1 is expected.
    EXPECT_EQ(TemplateWriter::Format(written.value()), R"({
  "name": "Plain",
  "components": [
    {
      "type": "Gauge",
      "fields": {
        "level": 0.1,
        "ticks": 3
      }
    }
  ],
  "children": [
    {
      "name": "Moved",
      "transform": {
        "position": [1.0, 0.5, 0.0]
      }
    }
  ]
}
)");
}

// The build function receives a fresh world and a root named "Root", and adds whatever makes the
// tree impossible to write. The name of the root also opens each expected message.
struct WriterErrorCase {
    const char* what;
    std::function<void(World&, GameObject& root)> build;
    const char* message;
};

class TemplateWriterErrorTest : public ::testing::TestWithParam<WriterErrorCase> {};

TEST_P(TemplateWriterErrorTest, RefusesWhatWouldNotLoadBack) {
    World world;
    GameObject* root = world.CreateGameObject("Root");
    GetParam().build(world, *root);
    auto written = TemplateWriter::Write(*root);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateWriterErrorTest,
    ::testing::Values(
        WriterErrorCase{"ReferenceOutsideTree",
                        [](World& w, GameObject& root) {
                            // Created without a parent, so it is not below the root and no path
                            // from the root can reach it.
                            root.AddComponent<EveryField>()->target = w.CreateGameObject("Elsewhere");
                        },
                        "Root: /components/0/fields/target: reference to \"Elsewhere\" outside the written tree"},
        WriterErrorCase{"AmbiguousPath",
                        [](World& w, GameObject& root) {
                            // A path is made of names alone, so two siblings called "Twin" cannot
                            // be told apart and a reference to either is refused.
                            w.CreateGameObject("Twin", &root.transform());
                            root.AddComponent<EveryField>()->target = w.CreateGameObject("Twin", &root.transform());
                        },
                        "Root: /components/0/fields/target: reference to \"Twin\" cannot be written as a path: "
                        "another object has the same names"},
        WriterErrorCase{"NotFirstOfItsType",
                        [](World&, GameObject& root) {
                            root.AddComponent<Gauge>();
                            // A reference stores an object path and takes its component type from
                            // the field, so it can only mean the first Gauge there. EveryField is
                            // the third component added, hence /components/2, and the path of the
                            // root is the empty string.
                            Gauge* second = root.AddComponent<Gauge>();
                            root.AddComponent<EveryField>()->gauges = {second};
                        },
                        "Root: /components/2/fields/gauges/0: reference to a Gauge on \"\" that is not its first Gauge"},
        WriterErrorCase{"UnregisteredType", [](World&, GameObject& root) { root.AddComponent<Unregistered>(); },
                        "Root: /components/0: component type \"Unregistered\" is not registered and could not be "
                        "loaded back"},
        WriterErrorCase{"NotFinite",
                        [](World& w, GameObject& root) {
                            // One bad element is enough; the error names the whole vector field,
                            // not the element.
                            w.CreateGameObject("Child", &root.transform())->AddComponent<EveryField>()->v3.y = NAN;
                        },
                        "Root: /children/0/components/0/fields/v3: not a finite number"}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST(TemplateWriterTest, SaveWritesALoadableFile) {
    fs::path dir = fs::temp_directory_path() / "nf_template_save";
    // Clears what an interrupted earlier run may have left, so that the checks below see only
    // files from this run.
    fs::remove_all(dir);
    fs::create_directories(dir / "Prefabs");
    World world;
    SampleTree tree(world);
    // Save returns something that is true on failure and then holds the error, so false means
    // success here.
    EXPECT_FALSE(TemplateWriter::Save(*tree.root, dir / "Prefabs/Sample.json"));
    EXPECT_FALSE(fs::exists(dir / "Prefabs/Sample.json.tmp"));

    // Must come before Load, which takes a path relative to this root and without the .json
    // extension.
    Resources::SetRoot(dir);
    auto tmpl = Resources::Load<Template>("Prefabs/Sample");
    ASSERT_TRUE(tmpl);
    GameObject* copy = Instantiate(*tmpl, nullptr, world);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<EveryField>()->label, tree.f->label);

    auto failed = TemplateWriter::Save(*tree.root, dir / "NoSuchFolder/Sample.json");
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->message.find("NoSuchFolder/Sample.json: cannot write the file"), std::string::npos);
    // Drops the loaded template from the cache before its folder is deleted, so later tests do not
    // find it there.
    Resources::ClearCache();
    fs::remove_all(dir);
}

TEST(TemplateFieldWriterTest, DumpShowsReferencesAsHierarchyPaths) {
    World world;
    SampleTree tree(world);
    // Write reports non-finite numbers as errors; Dump is expected to carry on and show null.
    tree.f->speed = INFINITY;
    nlohmann::json dump = TemplateFieldWriter::Dump(*tree.f);
    // These paths begin with the name of the topmost object, while paths in a template start below
    // the root and would give just "B".
    EXPECT_EQ(dump["target"], "Root/B");
    EXPECT_EQ(dump["gauge"], "Root/B");
    EXPECT_EQ(dump["gauges"], nlohmann::json::array({"Root/B", nullptr}));
    EXPECT_EQ(dump["waypoint"]["marker"], "Root/B/C");
    EXPECT_TRUE(dump["speed"].is_null());
    EXPECT_EQ(dump["tint"], nlohmann::json::array({0.2, 0.4, 0.6, 0.8}));
    EXPECT_EQ(dump["mood"], 2);
}

}  // namespace
}  // namespace nf::test
