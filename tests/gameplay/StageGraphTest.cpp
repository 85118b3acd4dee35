/*
 * Places small stage templates in a world and checks the waypoint graph that comes out of the edge
 * list. Instantiating the template already fills the stage's edge list and the two lists of each
 * waypoint, so most tests inspect them without running a frame. Entry i of a waypoint's neighbour
 * list belongs to entry i of its edge list, and both follow the order of the edges in the layout.
 * Edges that cannot be used are left out, and the tests read the captured error log to see which
 * were reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameplayFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/template/Instantiate.h"
#include "gameplay/Edge.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf::test {
namespace {

class StageGraphTest : public GameplayTest {
protected:
    // Gives null when the layout does not parse or nothing is placed, so callers assert on the
    // result first. The objects belong to the test's world, not to the caller.
    Stage* Place(const TestStage& layout) {
        auto tmpl = layout.Parse();
        if (!tmpl) return nullptr;
        GameObject* root = Instantiate(*tmpl, nullptr, world());
        return root ? root->GetComponent<Stage>() : nullptr;
    }
    // Looks the waypoint up by its object path rather than through the graph, so the expected
    // value does not depend on the lists under test. The index must exist in the layout.
    static nf::Waypoint* At(Stage& s, int index) {
        return s.transform().Find("WayPoint/P" + std::to_string(index))->gameObject().GetComponent<nf::Waypoint>();
    }
    static Edge* EdgeAt(Stage& s, int index) {
        return s.transform().Find("Edges/E" + std::to_string(index))->gameObject().GetComponent<Edge>();
    }
    // Names of the neighbours of waypoint `index`, in list order, and of the parallel edges.
    static std::vector<std::string> Neighbours(Stage& s, int index) {
        std::vector<std::string> names;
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
    // The stage keeps its edges in layout order, which the order of the waypoint lists then
    // follows.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->m_Edges[i].Get(), EdgeAt(*s, i));
    // P0 is the second end of E0 and the first end of E1. It lists both neighbours, so an edge can
    // be travelled either way whatever its direction in the layout.
    EXPECT_EQ(Neighbours(*s, 0), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(Edges(*s, 0), (std::vector<std::string>{"E0", "E1"}));
    EXPECT_EQ(Neighbours(*s, 1), (std::vector<std::string>{"P0", "P2"}));
    EXPECT_EQ(Edges(*s, 1), (std::vector<std::string>{"E0", "E2"}));
    EXPECT_EQ(Neighbours(*s, 2), (std::vector<std::string>{"P0", "P1"}));
    EXPECT_EQ(Edges(*s, 2), (std::vector<std::string>{"E1", "E2"}));
    for (int w = 0; w < 3; ++w) {
        nf::Waypoint* at = At(*s, w);
        for (std::size_t i = 0; i < at->adj.size(); ++i) {
            Edge* e = at->edge[i].Get();
            // The edge must join this waypoint to the neighbour at the same position, in either
            // direction. A list that was sorted or filtered alone would fail here.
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
    // P1 appears twice because entries stand for edges, not for distinct neighbours. E1 is not an
    // edge to cut, yet it is listed too.
    EXPECT_EQ(Neighbours(*s, 0), (std::vector<std::string>{"P1", "P1"}));
    EXPECT_EQ(Edges(*s, 0), (std::vector<std::string>{"E0", "E1"}));
    EXPECT_EQ(Neighbours(*s, 1), (std::vector<std::string>{"P0", "P0", "P2"}));
    EXPECT_EQ(Neighbours(*s, 2), (std::vector<std::string>{"P1"}));
}

TEST_F(StageGraphTest, EdgesOnInactiveObjectsAreNotPartOfTheGraph) {
    TestStage layout{{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2, true, false}}};
    Stage* s = Place(layout);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_Edges.size(), 1u);
    EXPECT_EQ(s->m_Edges[0].Get(), EdgeAt(*s, 0));
    EXPECT_EQ(Neighbours(*s, 1), (std::vector<std::string>{"P0"}));
    // P2's only edge is on an inactive object, so its list stays empty.
    EXPECT_TRUE(At(*s, 2)->adj.empty());
}

TEST_F(StageGraphTest, AnEdgeWithoutBothEndsIsLoggedAndLeftOut) {
    TestStage layout{{{0, 0}, {1, 0}}, {{0, 1}, {1, 0}}};
    auto json = nlohmann::ordered_json::parse(layout.Json());
    // The indices follow the template's layout: the third child of the root holds the edges, and
    // its second child is E1.
    json["children"][2]["children"][1]["components"][0]["fields"]["end"] = nullptr;  // E1 loses its end
    auto tmpl = Template::ParseText(json.dump(), "Tests/Broken.json");
    ASSERT_TRUE(tmpl.ok()) << tmpl.error().message;
    Stage* s = Instantiate(*tmpl.value(), nullptr, world())->GetComponent<Stage>();
    ASSERT_EQ(s->m_Edges.size(), 1u);
    EXPECT_EQ(Neighbours(*s, 0), (std::vector<std::string>{"P1"}));
    const auto errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The message is matched by part of its text, including the object path that tells which edge
    // is broken.
    EXPECT_NE(errors[0].find("Edges/E1 has no end waypoint"), std::string::npos) << errors[0];
}

TEST_F(StageGraphTest, AnEdgeFromAWaypointToItselfIsLoggedAndLeftOut) {
    Stage* s = Place(TestStage{{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_Edges.size(), 1u);
    // E1 adds nothing to P1, neither as its start nor as its end.
    EXPECT_EQ(Neighbours(*s, 1), (std::vector<std::string>{"P0"}));
    const auto errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Edges/E1 joins P1 to itself"), std::string::npos) << errors[0];
}

TEST_F(StageGraphTest, AStageWithNoEdgeToCutIsLoggedAsUnwinnable) {
    // The only edge is a connecting one. The stage is still placed, so the error is a report and
    // not a failure to load.
    ASSERT_NE(Place(TestStage{{{0, 0}, {1, 0}}, {{0, 1, false}}}), nullptr);
    const auto errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no edge to cut; the level cannot be won"), std::string::npos) << errors[0];
}

TEST_F(StageGraphTest, WaypointMarkersCastAndReceiveNoShadows) {
    Stage* s = Place(TestStage{{{0, 0}, {1, 0}}, {{0, 1}}});
    ASSERT_NE(s, nullptr);
    auto* renderer = At(*s, 0)->GetComponent<MeshRenderer>();
    // Both flags must start out true, otherwise the checks after the frame would prove nothing.
    ASSERT_TRUE(renderer->castShadows && renderer->receiveShadows);
    Frames(1);
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_FALSE(renderer->receiveShadows);
}

}  // namespace
}  // namespace nf::test
