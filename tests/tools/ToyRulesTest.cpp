/*
 * Checks the toy validator against a shipped toy, first untouched and then damaged in one way at a
 * time. The toy and its animator controller are held as JSON that a case edits; Problems then
 * parses both, places the toy in the world and collects what ToyRules reports, optionally after
 * playing the finale frame by frame. SetUp must run before each edit, because Problems itself also
 * changes the toy's JSON. Parsed and hand-made assets go through the shared resource cache under
 * test names, which TearDown clears.
 */
#include <gtest/gtest.h>

#include "ContentJson.h"

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "collection/Collection.h"
#include "data/CollectionData.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "tools/content/validator/ToyRules.h"

namespace nf::content {
namespace {

using Json = nlohmann::json;

// Returns a reference into the document, so writing to it edits the toy. When the name is missing,
// the failure is recorded and the parent comes back instead, only to have something to return.
Json& Child(Json& node, const std::string& name) {
    for (Json& child : node["children"])
        if (child["name"] == name) return child;
    ADD_FAILURE() << "no child " << name;
    return node;
}

// Removes the first match and returns at once, since erasing invalidates the iterator the loop
// would go on with.
void RemoveComponent(Json& node, const std::string& type) {
    auto& list = node["components"];
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)["type"] == type) {
            list.erase(it);
            return;
        }
    ADD_FAILURE() << "no component " << type;
}

// A component without fields gets an empty entry through operator[], so a case can set a field the
// file leaves out.
Json& Fields(Json& node, const std::string& type) {
    for (Json& c : node["components"])
        if (c["type"] == type) return c["fields"];
    ADD_FAILURE() << "no component " << type;
    return node;
}

// The shipped Rocket (main collection 1, three parts), changed by each case, placed and checked.
class ToyRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        Log::SetConsole(false);
        Resources::SetRoot(NF_CONTENT_DIR);
        // Must agree with the toy's three raw parts, or the part count rule would report the
        // undamaged toy.
        row.parts_count = 3;
        row.parts_id = {1, 2, 3};
        row.series_type = SeriesType::Main;
        toy = ReadContentJson("Collection/Collection 1");
        // The controller's path is read from the toy, so the toy has to be loaded first and still
        // carry its original reference.
        controller = ReadContentJson(Fields(toy, "Animator")["controller"].get<std::string>());
    }
    void TearDown() override { Resources::ClearCache(); }

    // Puts the edited controller in the cache and points the toy's Animator at it, so edits to
    // either document take effect. Failures return an empty list after being recorded, because
    // gtest's fatal assertions cannot be used in a function that returns a value.
    std::vector<std::string> Problems(bool playFinale = false) {
        std::string error;
        auto parsedController = AnimatorController::Parse(controller, "Tests/ToyFinale.json", error);
        EXPECT_TRUE(parsedController) << error;
        Resources::Put<AnimatorController>("Tests/ToyFinale", parsedController);
        Fields(toy, "Animator")["controller"] = "Tests/ToyFinale";
        auto parsed = Template::Parse(toy, "Tests/Toy.json");
        if (!parsed.ok()) {
            ADD_FAILURE() << parsed.error().message;
            return {};
        }
        GameObject* placed = Instantiate(*parsed.value(), nullptr, world);
        Collection* collection = placed ? placed->GetComponent<Collection>() : nullptr;
        if (!collection) {
            ADD_FAILURE() << "the toy was not placed";
            return {};
        }
        // Rule problems come first and playback problems after them; the last test depends on this
        // order.
        std::vector<std::string> problems = ToyRules::Check(*collection, row);
        // The limit is 20 * 60 = 1200 frames, and the callback advances the world by one frame
        // each time.
        if (playFinale)
            for (std::string& p : ToyRules::PlayFinale(*collection, 20 * 60, [this] { world.Frame(); })) problems.push_back(p);
        return problems;
    }
    // In file order: 0 is the Nose Cone, 1 the Body and 2 the Fins, the names the expected
    // messages use.
    Json& Raw(int i) { return Child(toy, "SidaParts")["children"][static_cast<std::size_t>(i)]; }
    // Gives the named event list of the Finale state's first behaviour, by reference, so that a
    // case can empty it or add to it.
    Json& FinaleEvents(const char* list) {
        for (Json& state : controller["states"])
            if (state["name"] == "Finale") return state["behaviours"][0]["fields"][list];
        ADD_FAILURE() << "no finale state";
        return controller;
    }

    World world;
    CollectionData row{1};
    Json toy, controller;
};

TEST_F(ToyRulesTest, AShippedToyIsSoundAndItsFinaleEnds) {
    const std::vector<std::string> problems = Problems(true);
    // The message is evaluated only on failure, when the list has a first entry.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ToyRulesTest, EachBrokenRuleIsNamed) {
    struct Case {
        const char* name;
        std::function<void(ToyRulesTest&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"a raw part without counter", [](ToyRulesTest& t) { RemoveComponent(t.Raw(1), "CounterA"); }, "raw part \"Body\" has no CounterA"},
        {"a raw part without collider", [](ToyRulesTest& t) { RemoveComponent(t.Raw(0), "MeshCollider"); },
         "raw part \"Nose Cone\" has no collider"},
        {"a raw part the paint ray ignores", [](ToyRulesTest& t) { t.Raw(2)["layer"] = 2; }, "raw part \"Fins\" is on the layer"},
        {"a missing raw part", [](ToyRulesTest& t) { Child(t.toy, "SidaParts")["children"].erase(2); },
         "SidaParts has 2 parts, the collection table 3"},
        {"a flat part",
         [](ToyRulesTest& t) {
             // The three corners lie on one line, so the triangle's area is 0. The rule looks at
             // the sum over the raw parts, hence the same mesh for all three.
             auto flat = std::make_shared<Mesh>();
             flat->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
             flat->SetTriangles({0, 1, 2});
             Resources::Put<Mesh>("Tests/Flat", flat);
             for (int i = 0; i < 3; ++i) Fields(t.Raw(i), "MeshFilter")["mesh"] = "Tests/Flat";
         },
         "the raw parts' paint areas sum to 0"},
        {"a paint layer already cleared",
         [](ToyRulesTest& t) {
             // An alpha of 0.49 is about 125 of 255, just under the limit of 128.
             Resources::Put<Texture2D>("Tests/Faded.png", std::make_shared<Texture2D>(16, 16, Color{1, 1, 1, 0.49f}));
             Fields(t.Raw(0), "PaintableTexture")["texture"] = "Tests/Faded.png";
         },
         "texels with alpha below 128"},
        {"no end of the finale", [](ToyRulesTest& t) { t.FinaleEvents("OnExitEvents") = Json::array(); }, "never calls OnAnimationEnd"},
        {"an effect the toy lacks",
         [](ToyRulesTest& t) {
             // The event itself is well formed; only its index points at an effect this toy does
             // not have.
             t.FinaleEvents("OnUpdateEvents").push_back({{"m_FunctionName", "PlayEffect"}, {"m_parameterType", 3}, {"m_intParameter", 5}});
         },
         "PlayEffect event uses index 5, which has no effect"},
        {"a placeholder out of place",
         [](ToyRulesTest& t) { Child(t.toy, "TransparentParts")["children"][1]["transform"]["position"] = {0, 9, 0}; },
         "placeholder 1 \"Body\" is not where raw part \"Body\" sits"},
        {"a done ratio of 0", [](ToyRulesTest& t) { Fields(t.toy, "Collection")["m_DoneRatio"] = 0; }, "m_DoneRatio is outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloads the toy and controller so that damage from the previous case does not carry
        // over. The world is not renewed, so earlier toys stay in it.
        SetUp();
        c.breakIt(*this);
        const std::vector<std::string> problems = Problems();
        bool named = false;
        for (const std::string& p : problems) named = named || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(named) << (problems.empty() ? std::string("no problem found") : problems.front());
    }
}

// Without transitions the Finale state cannot be left. This must show up twice, once as a broken
// rule and once as playback that runs out of frames, and nothing else may be reported.
TEST_F(ToyRulesTest, AFinaleThatNeverEndsIsReported) {
    for (Json& state : controller["states"])
        if (state["name"] == "Finale") state["transitions"] = Json::array();
    const std::vector<std::string> problems = Problems(true);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "the finale state \"Finale\" is not left when its clip ends");
    EXPECT_EQ(problems[1], "the finale does not end within 1200 frames");
}

}  // namespace
}  // namespace nf::content
