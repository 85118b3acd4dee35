/*
 * Feeds JSON text to Template::ParseText and checks both outcomes. Bad input must give an error
 * that names the file, the JSON path and the cause, and good input, once placed in a World by
 * Instantiate, must give components the expected field values. The error half is mostly a table
 * run by one parameterised test, with separate tests for nesting depth and for text that is not
 * JSON. The value half shares a fixture that wraps a fields string in a one-object template and
 * hands back the placed component.
 */
#include <gtest/gtest.h>

#include "TemplateTestComponents.h"
#include "engine/core/World.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"

namespace nf::test {
namespace {

// One row of the error table. The message is compared in full, so rewording an error in the loader
// means changing its row here too.
struct LoadErrorCase {
    // Becomes the test's name suffix, so gtest needs it to be unique in the table and made of
    // letters, digits and underscores.
    const char* what;
    const char* json;
    const char* message;
};

// Holds no World: the errors in the table, dangling references included, have to surface while
// parsing, before an object is placed.
class TemplateLoadErrorTest : public ::testing::TestWithParam<LoadErrorCase> {};

TEST_P(TemplateLoadErrorTest, NamesFileAndJsonPath) {
    auto result = Template::ParseText(GetParam().json, "Scenes/Game.json");
    // Stops the test here, because the next line reads the error and that has meaning only for a
    // failed result.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, GetParam().message);
}

// Paths count array elements from 0 and end at the offending value. In UnknownField the bad
// component sits on B, the second child, which gives /children/1, then /components/0/fields/levle.
// The well-formed sibling A is there so that a loader reporting index 0 throughout would fail. A
// fixed-size vector field is reported as a whole (fields/v3), while a list adds the element's
// index (numbers/1), as do position and scale values beyond the range. Layer 32 is the first value
// past the top of 0..31.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateLoadErrorTest,
    ::testing::Values(
        LoadErrorCase{"UnknownComponentType", R"({"name":"R","components":[{"type":"Nope"}]})",
                      "Scenes/Game.json: /components/0/type: unknown component type \"Nope\""},
        LoadErrorCase{"UnknownField",
                      R"({"name":"R","children":[{"name":"A"},
                          {"name":"B","components":[{"type":"Gauge","fields":{"levle":1}}]}]})",
                      "Scenes/Game.json: /children/1/components/0/fields/levle: unknown field \"levle\" of Gauge"},
        LoadErrorCase{"WrongJsonType",
                      R"({"name":"R","children":[{"name":"A"},{"name":"B"},
                          {"name":"C","components":[{"type":"Gauge","fields":{"level":"high"}}]}]})",
                      "Scenes/Game.json: /children/2/components/0/fields/level: expected number, got string"},
        LoadErrorCase{"FractionForInteger", R"({"name":"R","components":[{"type":"Gauge","fields":{"ticks":2.5}}]})",
                      "Scenes/Game.json: /components/0/fields/ticks: expected integer, got number 2.5"},
        LoadErrorCase{"IntegerOutOfRange",
                      R"({"name":"R","components":[{"type":"Gauge","fields":{"ticks":10000000000}}]})",
                      "Scenes/Game.json: /components/0/fields/ticks: integer 10000000000 is out of range"},
        LoadErrorCase{"DanglingReferencePath",
                      R"({"name":"R","components":[{"type":"Recorder","fields":{"watched":"Canvas/Slider"}}],
                          "children":[{"name":"Canvas"}]})",
                      "Scenes/Game.json: /components/0/fields/watched: no object at path \"Canvas/Slider\""},
        LoadErrorCase{"DanglingReferenceComponent",
                      R"({"name":"R","components":[{"type":"Recorder","fields":{"watched":"Canvas"}}],
                          "children":[{"name":"Canvas","components":[{"type":"Recorder"}]}]})",
                      "Scenes/Game.json: /components/0/fields/watched: object \"Canvas\" has no component of type Gauge"},
        LoadErrorCase{"ReferenceNotAString", R"({"name":"R","components":[{"type":"Recorder","fields":{"watched":5}}]})",
                      "Scenes/Game.json: /components/0/fields/watched: expected object path (string) or null, got number"},
        LoadErrorCase{"BadVectorLength", R"({"name":"R","components":[{"type":"EveryField","fields":{"v3":[1,2]}}]})",
                      "Scenes/Game.json: /components/0/fields/v3: expected array of 3 numbers, got array of 2"},
        LoadErrorCase{"VectorElementNotNumber",
                      R"({"name":"R","components":[{"type":"EveryField","fields":{"v2":[1,"2"]}}]})",
                      "Scenes/Game.json: /components/0/fields/v2: expected array of 2 numbers, element 1 is string"},
        LoadErrorCase{"BadHexColour", R"({"name":"R","components":[{"type":"EveryField","fields":{"tint":"#12345"}}]})",
                      "Scenes/Game.json: /components/0/fields/tint: expected colour [r,g,b,a], [r,g,b], \"#RRGGBB\" or "
                      "\"#RRGGBBAA\", got \"#12345\""},
        LoadErrorCase{"UnknownEnumName", R"({"name":"R","components":[{"type":"Badge","fields":{"shape":"Hex"}}]})",
                      "Scenes/Game.json: /components/0/fields/shape: unknown value \"Hex\" (expected one of Round, "
                      "Square, Star)"},
        LoadErrorCase{"EnumNameCase", R"({"name":"R","components":[{"type":"Badge","fields":{"shape":"star"}}]})",
                      "Scenes/Game.json: /components/0/fields/shape: unknown value \"star\" (expected one of Round, "
                      "Square, Star)"},
        LoadErrorCase{"EnumNeitherNameNorInteger",
                      R"({"name":"R","components":[{"type":"Badge","fields":{"shape":true}}]})",
                      "Scenes/Game.json: /components/0/fields/shape: expected integer, got boolean"},
        LoadErrorCase{"ListElementType",
                      R"({"name":"R","components":[{"type":"EveryField","fields":{"numbers":[1,"x"]}}]})",
                      "Scenes/Game.json: /components/0/fields/numbers/1: expected integer, got string"},
        LoadErrorCase{"NestedRecordUnknownField",
                      R"({"name":"R","components":[{"type":"EveryField","fields":{"route":[{},{"lable":"a"}]}}]})",
                      "Scenes/Game.json: /components/0/fields/route/1/lable: unknown field \"lable\""},
        LoadErrorCase{"NestedRecordNotObject",
                      R"({"name":"R","components":[{"type":"EveryField","fields":{"waypoint":[]}}]})",
                      "Scenes/Game.json: /components/0/fields/waypoint: expected object, got array of 0"},
        LoadErrorCase{"UnknownMember", R"({"name":"R","colour":"red"})",
                      "Scenes/Game.json: /colour: unknown member \"colour\""},
        LoadErrorCase{"UnknownComponentMember", R"({"name":"R","components":[{"type":"Gauge","enable":false}]})",
                      "Scenes/Game.json: /components/0/enable: unknown member \"enable\""},
        LoadErrorCase{"UnknownTransformMember", R"({"name":"R","transform":{"pos":[0,0,0]}})",
                      "Scenes/Game.json: /transform/pos: unknown member \"pos\""},
        LoadErrorCase{"MissingName", R"({"name":"R","children":[{"tag":"Key"}]})",
                      "Scenes/Game.json: /children/0: missing member \"name\""},
        LoadErrorCase{"NameNotString", R"({"name":3})", "Scenes/Game.json: /name: expected string, got number"},
        LoadErrorCase{"LayerOutOfRange", R"({"name":"R","children":[{"name":"A","layer":32}]})",
                      "Scenes/Game.json: /children/0/layer: layer 32 is outside 0..31"},
        LoadErrorCase{"ActiveNotBoolean", R"({"name":"R","active":1})",
                      "Scenes/Game.json: /active: expected boolean, got number"},
        LoadErrorCase{"BadRotation", R"({"name":"R","transform":{"rotation":[1,2]}})",
                      "Scenes/Game.json: /transform/rotation: expected array of 3 (Euler degrees) or 4 (quaternion "
                      "x,y,z,w) numbers, got array of 2"},
        LoadErrorCase{"ZeroQuaternion", R"({"name":"R","transform":{"rotation":[0,0,0,0]}})",
                      "Scenes/Game.json: /transform/rotation: quaternion of zero length"},
        LoadErrorCase{"BadScale", R"({"name":"R","transform":{"scale":[1,1]}})",
                      "Scenes/Game.json: /transform/scale: expected array of 3 numbers, got array of 2"},
        LoadErrorCase{"PositionBeyondRange",
                      R"({"name":"R","children":[{"name":"W","transform":{"position":[0,1e308,0]}}]})",
                      "Scenes/Game.json: /children/0/transform/position/1: 1e+308 is beyond ±1000000"},
        LoadErrorCase{"ScaleBeyondRange", R"({"name":"R","transform":{"scale":[1,1,-2e6]}})",
                      "Scenes/Game.json: /transform/scale/2: -2000000.0 is beyond ±1000000"},
        LoadErrorCase{"TransformAsComponent", R"({"name":"R","components":[{"type":"Transform"}]})",
                      "Scenes/Game.json: /components/0/type: the Transform is given by the object's \"transform\" "
                      "member, not as a component"},
        LoadErrorCase{"ChildrenNotArray", R"({"name":"R","children":{}})",
                      "Scenes/Game.json: /children: expected array, got object"},
        LoadErrorCase{"PlacementWithComponents",
                      R"({"name":"R","children":[{"template":"Prefabs/Key","name":"K","components":[]}]})",
                      "Scenes/Game.json: /children/0/components: unknown member \"components\" (a template placement "
                      "takes template, name, active and transform)"},
        LoadErrorCase{"RootNotObject", "[]", "Scenes/Game.json: /: expected object, got array of 0"}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// `levels` objects, each the only child of the one before.
std::string NestedNodes(int levels) {
    std::string text;
    // With levels = 1 the text is {"name":"N","children":[{"name":"Leaf"}]}. Plain loops build it,
    // so a huge count costs memory but no stack in the test itself.
    for (int i = 0; i < levels; ++i) text += R"({"name":"N","children":[)";
    text += R"({"name":"Leaf"})";
    // Closes the array before the object, the reverse of the order in which each level opened
    // them.
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

TEST(TemplateLoadTest, NestingIsBoundedWithTheFileAndThePathOfTheFirstValueTooDeep) {
    // Each level adds two JSON levels, an object and its children array. 100 levels plus the leaf
    // make 100 * 2 + 1 = 201, still below the limit of 256.
    EXPECT_TRUE(Template::ParseText(NestedNodes(100), "Scenes/Deep.json").ok()) << "far deeper than real content";
    // Deep enough that recursion without a bound would be likely to exhaust the stack, so this
    // checks for a clean error as well as for its text.
    auto result = Template::ParseText(NestedNodes(200000), "Scenes/Deep.json");
    ASSERT_FALSE(result.ok());
    std::string path;
    // The root object is at level 1 and the object k children further down is at level 2k + 1.
    // With k = 128 that is level 257, the first one past 256, so the expected path has 128 steps.
    for (int i = 0; i < 128; ++i) path += "/children/0";
    EXPECT_EQ(result.error().message, "Scenes/Deep.json: " + path + ": nested deeper than 256 levels");
}

TEST(TemplateLoadTest, InvalidJsonNamesTheFile) {
    // Cut short, and a number beyond a double (which the JSON reader raises as out of range).
    for (const char* text : {R"({"name": "R",)", R"({"name": 1e309})"}) {
        auto result = Template::ParseText(text, "Scenes/Game.json");
        ASSERT_FALSE(result.ok()) << text;
        // rfind with position 0 can match only at the start, which makes this a prefix test. The
        // rest of the message is left open because it comes from the JSON reader.
        EXPECT_EQ(result.error().message.rfind("Scenes/Game.json: invalid JSON: ", 0), 0u) << result.error().message;
    }
}

// The world is a member and not a local of Place, so the component that Place returns outlives the
// call. Repeated calls within one test add further objects to the same world.
class TemplateValueTest : public ::testing::Test {
protected:
    // Places a one-object template whose EveryField has the given fields; null when it does not load.
    EveryField* Place(const std::string& fields) {
        // The argument must be a complete JSON object with its own braces. Passing {"count": 9}
        // gives {"name":"R","components":[{"type":"EveryField","fields":{"count": 9}}]}.
        auto result = Template::ParseText(
            R"({"name":"R","components":[{"type":"EveryField","fields":)" + fields + "}]}", "Test.json");
        // Records the loader's message before returning null; the caller's ASSERT_TRUE then ends
        // the test without following the pointer.
        if (!result.ok()) {
            ADD_FAILURE() << result.error().message;
            return nullptr;
        }
        GameObject* go = Instantiate(*result.value(), nullptr, world);
        return go ? go->GetComponent<EveryField>() : nullptr;
    }
    World world;
};

TEST_F(TemplateValueTest, AbsentFieldsKeepTheirDefaults) {
    EveryField* f = Place(R"({"count": 9})");
    ASSERT_TRUE(f);
    // The one field given differs from its default of 7, which proves that the fields were read.
    // The checks below expect the member initialisers of EveryField.
    EXPECT_EQ(f->count, 9);
    EXPECT_EQ(f->speed, 1.5f);
    EXPECT_EQ(f->label, "default");
    EXPECT_EQ(f->tint, Color::White());
}

TEST_F(TemplateValueTest, FloatsAcceptIntegersAndEnumsAreIntegers) {
    // The 4 has no decimal point and still has to fill a float. Mood has no EnumNames
    // specialisation, so its value is given as a number, and 2 is Angry.
    EveryField* f = Place(R"({"speed": 4, "mood": 2})");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->speed, 4.0f);
    EXPECT_EQ(f->mood, Mood::Angry);
}

TEST_F(TemplateValueTest, NamedEnumerationsTakeTheNameOrTheInteger) {
    struct Case {
        // Raw JSON, pasted in as it stands: R"("Square")" keeps its inner quotes and is a string,
        // while "2" turns into a bare number.
        const char* value;
        Shape expected;
    };
    for (const Case& c : {Case{R"("Square")", Shape::Square}, Case{R"("Star")", Shape::Star}, Case{"2", Shape::Star},
                          Case{"0", Shape::Round}}) {
        // Place cannot serve here because it builds an EveryField, and the enumeration with names
        // is on Badge.
        auto result = Template::ParseText(
            std::string(R"({"name":"R","components":[{"type":"Badge","fields":{"shape":)") + c.value + "}}]}", "Test.json");
        ASSERT_TRUE(result.ok()) << result.error().message;
        GameObject* go = Instantiate(*result.value(), nullptr, world);
        ASSERT_TRUE(go);
        EXPECT_EQ(go->GetComponent<Badge>()->shape, c.expected) << c.value;
    }
}

TEST_F(TemplateValueTest, NullReferenceIsEmptyAndEmptyPathIsTheRoot) {
    EveryField* f = Place(R"({"target": "", "gauge": null})");
    ASSERT_TRUE(f);
    // Reference paths start at the template's root, so the empty path is the root itself. Here
    // that is also the object carrying the component.
    EXPECT_EQ(f->target.Get(), &f->gameObject());
    EXPECT_FALSE(f->gauge);
}

TEST_F(TemplateValueTest, ColourForms) {
    // Hex digits are bytes divided by 255: 80 is 128 and 40 is 64, in either letter case. Array
    // elements are taken as they are, and alpha is 1 when it is left out. The comparison is exact,
    // so the loader has to arrive at the same floats as these divisions.
    struct Case {
        const char* json;
        Color expected;
    } cases[] = {
        {R"("#FF0080")", Color(1, 0, 128 / 255.0f, 1)},
        {R"("#ff008040")", Color(1, 0, 128 / 255.0f, 64 / 255.0f)},
        {"[0.5, 0.25, 1]", Color(0.5f, 0.25f, 1, 1)},
        {"[0.5, 0.25, 1, 0]", Color(0.5f, 0.25f, 1, 0)},
    };
    for (const Case& c : cases) {
        EveryField* f = Place(std::string(R"({"tint":)") + c.json + "}");
        ASSERT_TRUE(f) << c.json;
        EXPECT_EQ(f->tint, c.expected) << c.json;
    }
}

TEST_F(TemplateValueTest, TransformRotationAsEulerOrQuaternion) {
    // Place sets component fields only, so transforms get their own loader. The null is cast
    // because both returns of a lambda must deduce the same type.
    auto load = [&](const std::string& transform) {
        auto result = Template::ParseText(R"({"name":"R","transform":)" + transform + "}", "Test.json");
        if (!result.ok()) {
            ADD_FAILURE() << result.error().message;
            return static_cast<GameObject*>(nullptr);
        }
        return Instantiate(*result.value(), nullptr, world);
    };
    GameObject* euler = load(R"({"position":[1,2,3],"rotation":[0,90,0],"scale":[2,2,2]})");
    ASSERT_TRUE(euler);
    Quaternion expected = QuaternionFromEuler(Vector3(0, 90, 0));
    // The dot product of two unit quaternions is 1 when they are equal. The tolerance absorbs
    // rounding in the conversion from degrees.
    EXPECT_NEAR(glm::dot(euler->transform().localRotation(), expected), 1.0f, 1e-6f);
    EXPECT_EQ(euler->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(euler->transform().localScale(), Vector3(2));

    // [x,y,z,w], normalised when it is not of unit length.
    GameObject* quat = load(R"({"rotation":[0,0,2,0]})");
    ASSERT_TRUE(quat);
    // The JSON order is x,y,z,w but the constructor takes w first. [0,0,2,0] has length 2, so z
    // becomes 2 / 2 = 1 and w stays 0.
    EXPECT_EQ(quat->transform().localRotation(), Quaternion(0, 0, 0, 1));
}

}  // namespace
}  // namespace nf::test
