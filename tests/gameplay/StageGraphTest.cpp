/*
 * Places small hand-written stages in a world and checks the waypoint graph that Stage builds from
 * them, the errors logged for broken input and the answer of playable(). A layout becomes JSON,
 * then a template, then live objects, after which the tests read m_Edges and the parallel lists
 * adj and edge of the waypoints. One test goes through the resource cache and the scene navigator
 * instead, so that GameController places the stage and its problems can be read from the log and
 * the level state section.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameplayFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/template/Instantiate.h"
#include "gameplay/Edge.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelStateSection.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf::test {
namespace {

class StageGraphTest : public GameplayTest {
protected:
    // Gives null both when the layout does not parse and when the placed root carries no Stage, so
    // a test asserts on the result before it dereferences it.
    Stage* Place(const TestStage& layout) {
        auto tmpl = layout.Parse();
        if (!tmpl) return nullptr;
        GameObject* root = Instantiate(*tmpl, nullptr, world());
        return root ? root->GetComponent<Stage>() : nullptr;
    }
    // The lookup is by object name and is not guarded, so index must be one that the layout
    // declares.
    static nf::Waypoint* At(Stage& s, int index) {
        return s.transform().Find("WayPoint/P" + std::to_string(index))->gameObject().GetComponent<nf::Waypoint>();
    }
    // Goes through the hierarchy and not through m_Edges, which lets a test compare the stage's
    // own list with the objects it should hold.
    static Edge* EdgeAt(Stage& s, int index) {
        return s.transform().Find("Edges/E" + std::to_string(index))->gameObject().GetComponent<Edge>();
    }
    // Names of the neighbours of waypoint `index`, in list order, and of the parallel edges.
    static std::vector<std::string> Neighbours(Stage& s, int index) {
        std::vector<std::string> names;
        // Duplicates are kept: a neighbour reached by two edges is named twice, so the result can
        // be matched entry by entry with Edges().
        for (const auto& w : At(s, index)->adj) names.push_back(w->gameObject().name);
        return names;
    }
    static std::vector<std::string> Edges(Stage& s, int index) {
        std::vector<std::string> names;
        for (const auto& e : At(s, index)->edge) names.push_back(e->gameObject().name);
        return names;
    }
};

TEST_F(StageGraphTest, ListsFollowTheOrderOfTheEdgesAndStayParallel) {
    // E0: P1-P0, E1: P0-P2, E2: P2-P1 (a triangle), built while the template is placed.
    TestStage layout{{{0, 0}, {1, 0}, {0, 1}}, {{1, 0}, {0, 2}, {2, 1}}};
    Stage* s = Place(layout);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_Edges.size(), 3u);
    EXPECT_TRUE(s->playable());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->m_Edges[i].Get(), EdgeAt(*s, i));
    // P0 is the end of E0 and the start of E1 but gets an entry from both, so direction does not
    // matter. P1 comes first because E0 precedes E1.
    EXPECT_EQ(Neighbours(*s, 0), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(Edges(*s, 0), (std::vector<std::string>{"E0", "E1"}));
    EXPECT_EQ(Neighbours(*s, 1), (std::vector<std::string>{"P0", "P2"}));
    EXPECT_EQ(Edges(*s, 1), (std::vector<std::string>{"E0", "E2"}));
    EXPECT_EQ(Neighbours(*s, 2), (std::vector<std::string>{"P0", "P1"}));
    EXPECT_EQ(Edges(*s, 2), (std::vector<std::string>{"E1", "E2"}));
    for (int w = 0; w < 3; ++w) {
        nf::Waypoint* at = At(*s, w);
        // The loop is bounded by adj alone and indexes edge with the same i, so it relies on the
        // two lists being equally long.
        for (std::size_t i = 0; i < at->adj.size(); ++i) {
            Edge* e = at->edge[i].Get();
            // Entry i of edge has to join this waypoint to entry i of adj, whichever of the two is
            // the start.
            const bool joins = (e->start.Get() == at && e->end == at->adj[i]) ||
                               (e->end.Get() == at && e->start == at->adj[i]);
            EXPECT_TRUE(joins) << "P" << w << " entry " << i;
        }
    }
}

TEST_F(StageGraphTest, ParallelEdgesAndDeadEndsGetTheirOwnEntries) {
    // Two edges join P0 and P1; P2 hangs off P1 by one edge.
    TestStage layout{{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 0, false}, {1, 2}}};
    Stage* s = Place(layout);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Neighbours(*s, 0), (std::vector<std::string>{"P1", "P1"}));
    EXPECT_EQ(Edges(*s, 0), (std::vector<std::string>{"E0", "E1"}));
    EXPECT_EQ(Neighbours(*s, 1), (std::vector<std::string>{"P0", "P0", "P2"}));
    EXPECT_EQ(Neighbours(*s, 2), (std::vector<std::string>{"P1"}));
}

TEST_F(StageGraphTest, EdgesOnInactiveObjectsAreNotPartOfTheGraph) {
    // The fourth value, false, puts E1 on an inactive object. E1 is the only edge at P2, so
    // leaving it out must empty P2's list and take P2 from the neighbours of P1.
    TestStage layout{{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2, true, false}}};
    Stage* s = Place(layout);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_Edges.size(), 1u);
    EXPECT_EQ(s->m_Edges[0].Get(), EdgeAt(*s, 0));
    EXPECT_EQ(Neighbours(*s, 1), (std::vector<std::string>{"P0"}));
    EXPECT_TRUE(At(*s, 2)->adj.empty());
}

TEST_F(StageGraphTest, AnEdgeWithoutBothEndsIsLoggedAndLeftOut) {
    TestStage layout{{{0, 0}, {1, 0}}, {{0, 1}, {1, 0}}};
    auto json = nlohmann::ordered_json::parse(layout.Json());
    // Child 2 of the root holds the edges and its second child is E1. The indexes depend on the
    // order in which TestStage writes its JSON.
    json["children"][2]["children"][1]["components"][0]["fields"]["end"] = nullptr;  // E1 loses its end
    auto tmpl = Template::ParseText(json.dump(), "Tests/Broken.json");
    ASSERT_TRUE(tmpl.ok()) << tmpl.error().message;
    Stage* s = Instantiate(*tmpl.value(), nullptr, world())->GetComponent<Stage>();
    ASSERT_EQ(s->m_Edges.size(), 1u);
    // E1 also ran between P0 and P1, so a second P1 here would mean that the broken edge had been
    // added.
    EXPECT_EQ(Neighbours(*s, 0), (std::vector<std::string>{"P1"}));
    const auto errors = Logged(LogLevel::Error);
    // E0 is still there to be cut, so the missing end is the only error expected.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Edges/E1 has no end waypoint"), std::string::npos) << errors[0];
}

TEST_F(StageGraphTest, AnEdgeFromAWaypointToItselfIsLoggedAndLeftOut) {
    Stage* s = Place(TestStage{{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_Edges.size(), 1u);
    // Had the loop been kept, P1 would appear among its own neighbours.
    EXPECT_EQ(Neighbours(*s, 1), (std::vector<std::string>{"P0"}));
    const auto errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Edges/E1 joins P1 to itself"), std::string::npos) << errors[0];
}

TEST_F(StageGraphTest, AStageWithNoEdgeToCutIsLoggedAsUnwinnable) {
    // The only edge has false as its third value, so the graph is sound but holds nothing to cut.
    ASSERT_NE(Place(TestStage{{{0, 0}, {1, 0}}, {{0, 1, false}}}), nullptr);
    const auto errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no edge to cut; the level cannot be won"), std::string::npos) << errors[0];
}

// A level refuses a stage it could never win, naming the stage's file; the graph it could build stays.
TEST_F(StageGraphTest, AStageThatCannotBeWonIsRefusedNamingItsFile) {
    using Json = nlohmann::ordered_json;
    // Yields an editable JSON tree, because two of the cases need damage that a TestStage does not
    // describe here.
    const auto text = [](const TestStage& layout) { return Json::parse(layout.Json()); };
    Json duplicate = text(TestStage{{{0, 0}, {1, 0}}, {{0, 1}}});
    duplicate["children"][1]["children"].push_back(
        {{"name", "P1"}, {"transform", {{"position", {3, 0, 3}}}}, {"components", {{{"type", "Waypoint"}}}}});
    Json emptyCut = text(TestStage{{{0, 0}, {1, 0}}, {{0, 1}}});
    emptyCut["children"][3]["children"][0]["components"].push_back(
        {{"type", "MeshFilter"}, {"fields", {{"mesh", "Tests/EmptyCut"}}}});
    // The mesh is registered under the path that the filter names, so the case is about a mesh
    // that exists but has no geometry, not about a missing one.
    auto emptyMesh = std::make_shared<Mesh>();
    emptyMesh->resourcePath = "Tests/EmptyCut";
    Resources::Put<Mesh>("Tests/EmptyCut", emptyMesh);
    struct Case {
        const char* name;
        Json stage;
        std::string problem;
    };
    // In the first case P0-P1 and P2-P3 are separate pieces, so E1 cannot be reached from P0. In
    // the second the only edge, P1-P2, does not touch P0.
    const Case cases[] = {
        {"an edge to cut out of reach", text(TestStage{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 1}, {2, 3}}}),
         "edge to cut E1 cannot be reached from the start P0"},
        {"a start with no edge", text(TestStage{{{0, 0}, {1, 0}, {2, 0}}, {{1, 2}}}), "the start P0 has no edge"},
        {"two waypoints of one name", duplicate, "two waypoints are named P1"},
        {"an empty cut mesh", emptyCut, "the cut mesh Tests/EmptyCut of Shape is empty"},
    };
    ASSERT_NE(ServeTemplate("Game.json", "Scenes/Game"), nullptr);
    constexpr const char* kStage = "Series_Main/Collection_1/Stage 1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tmpl = Template::ParseText(c.stage.dump(), std::string(kStage) + ".json");
        ASSERT_TRUE(tmpl.ok()) << tmpl.error().message;
        // Each pass replaces the template stored at the same path, then loads the game scene again
        // so that the controller places the new stage.
        Resources::Put<Template>(kStage, tmpl.value());
        // The log keeps the errors of earlier cases, so this count marks where those of the
        // current case begin.
        const auto before = Logged(LogLevel::Error).size();
        host().navigator().Load(GameController::GAME_SCENE_NAME);
        Frames(1);
        ASSERT_NE(GameController::instance.Get(), nullptr);
        const Stage* placed = GameController::instance->stage.Get();
        // A refused stage is still placed; only playable() turns false.
        ASSERT_NE(placed, nullptr);
        EXPECT_FALSE(placed->playable());
        const nlohmann::json section = LevelStateSection::Describe(*GameController::instance);
        // The section carries the bare problem, while the log line below wraps the same text in
        // the stage's file name and the verdict.
        EXPECT_NE(std::find(section["stageProblems"].begin(), section["stageProblems"].end(), c.problem),
                  section["stageProblems"].end())
            << "the driver sees why: " << section.dump();
        const auto errors = Logged(LogLevel::Error);
        const std::string expected = "Stage " + std::string(kStage) + ".json: " + c.problem + "; the level cannot be won";
        EXPECT_NE(std::find(errors.begin() + static_cast<std::ptrdiff_t>(before), errors.end(), expected), errors.end())
            << "expected: " << expected << "\nlast: " << errors.back();
    }
}

TEST_F(StageGraphTest, WaypointMarkersCastAndReceiveNoShadows) {
    Stage* s = Place(TestStage{{{0, 0}, {1, 0}}, {{0, 1}}});
    ASSERT_NE(s, nullptr);
    auto* renderer = At(*s, 0)->GetComponent<MeshRenderer>();
    // Both flags are still on after placing, which shows that the change seen below happens during
    // the first frame.
    ASSERT_TRUE(renderer->castShadows && renderer->receiveShadows);
    Frames(1);
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_FALSE(renderer->receiveShadows);
}

}  // namespace
}  // namespace nf::test
