/*
 * Each case writes a small stage as JSON, parses and instantiates it in a World, and looks through
 * what StageRules::Check returns for one expected phrase. The default StageText is a sound stage,
 * and a case copies it and changes a field or two, so the reported problem can be traced to that
 * change. Problems takes the text through parsing, placing and checking, and Mentions searches the
 * result. The empty mesh that one case names must be in Resources before the loop places the
 * stages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "engine/render/Mesh.h"
#include "gameplay/Stage.h"
#include "tools/content/validator/StageRules.h"

namespace nf::content {
namespace {

// A small stage template: waypoints W0… at the given points, edges between them; each case breaks it
// in one way.
struct StageText {
    // The corners of a unit square. Json writes y as the third position coordinate and leaves the
    // second at 0, so the stage lies flat.
    std::vector<Vector2> waypoints{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct E {
        std::string start, end;
        bool cut;
    };
    // A closed ring that is all to be cut. Ends are bare waypoint names here, while `begin` holds
    // the whole path.
    std::vector<E> edges{{"W0", "W1", true}, {"W1", "W2", true}, {"W2", "W3", true}, {"W3", "W0", true}};
    std::string begin = "WayPoints/W0";
    bool keyTrigger = true;
    std::string extraWaypoint;  // one more waypoint of this name, joined to nothing
    std::string cutMesh;        // the mesh of the cut object, when it has one

    // Names come from the index, so a fifth waypoint pushed by a case is W4 and a fifth edge is
    // E4; the expected messages rely on this numbering.
    std::string Json() const {
        std::string w, e;
        for (std::size_t i = 0; i < waypoints.size(); ++i)
            w += std::string(i ? "," : "") + R"({"name":"W)" + std::to_string(i) + R"(","transform":{"position":[)" +
                 std::to_string(waypoints[i].x) + ",0," + std::to_string(waypoints[i].y) + R"(]},"components":[{"type":"Waypoint"}]})";
        // The text starts with a comma, so at least one ordinary waypoint must come before it.
        if (!extraWaypoint.empty())
            w += R"(,{"name":")" + extraWaypoint + R"(","transform":{"position":[5,0,5]},"components":[{"type":"Waypoint"}]})";
        for (std::size_t i = 0; i < edges.size(); ++i) {
            // An empty name becomes a bare JSON null, a missing reference; "W1" becomes the quoted
            // path "WayPoints/W1".
            const auto ref = [](const std::string& name) { return name.empty() ? std::string("null") : "\"WayPoints/" + name + "\""; };
            e += std::string(i ? "," : "") + R"({"name":"E)" + std::to_string(i) + R"(","components":[{"type":"Edge","fields":{"start":)" +
                 ref(edges[i].start) + R"(,"end":)" + ref(edges[i].end) + R"(,"isEdgeWin":)" + (edges[i].cut ? "true" : "false") + "}}]}";
        }
        return R"({"name":"Stage","components":[{"type":"Stage","fields":{"WayPointBegin":")" + begin +
               R"(","WayPoint":"WayPoints","Ground":"Board","CutObject":"Cut"}}],"children":[)"
               R"({"name":"Board","components":[{"type":"MeshRenderer"},{"type":"PaintableTexture"}]},)"
               R"({"name":"Cut","active":false,"components":[{"type":"MeshRenderer"})" +
               (cutMesh.empty() ? std::string() : R"(,{"type":"MeshFilter","fields":{"mesh":")" + cutMesh + R"("}})") +
               R"(]},)"
               R"({"name":"Key","tag":"Key","components":[{"type":"Key"},{"type":"SphereCollider","fields":{"isTrigger":)" +
               (keyTrigger ? "true" : "false") + R"(}}]},)"
               R"({"name":"WayPoints","children":[)" + w + R"(]},{"name":"Edges","children":[)" + e + "]}]}";
    }
};

class StageRulesTest : public ::testing::Test {
protected:
    // An empty result would read as a sound stage, so a stage that fails to parse or to be placed
    // is recorded as a test failure before the empty list is returned.
    std::vector<std::string> Problems(const StageText& text) {
        auto parsed = Template::ParseText(text.Json(), "test stage");
        if (!parsed) {
            ADD_FAILURE() << "the test stage does not parse: " << parsed.error().message;
            return {};
        }
        GameObject* root = Instantiate(*parsed.value(), nullptr, m_World);
        const Stage* stage = root ? root->GetComponent<Stage>() : nullptr;
        if (!stage) {
            ADD_FAILURE() << "the test stage was not placed";
            return {};
        }
        return StageRules::Check(*stage);
    }
    // A part of one message is enough, so a broken stage may report further problems without
    // failing its case.
    static bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
        for (const std::string& p : problems)
            if (p.find(part) != std::string::npos) return true;
        return false;
    }
    World m_World;
};

TEST_F(StageRulesTest, ASoundStageHasNoProblems) { EXPECT_TRUE(Problems(StageText{}).empty()); }

TEST_F(StageRulesTest, EachBrokenRuleIsNamed) {
    struct Case {
        const char* what;
        StageText stage;
        const char* expected;
    };
    std::vector<Case> cases;
    {
        // Edge 1 runs from W1 to W2; its end is now written as null.
        StageText s;
        s.edges[1].end = "";
        cases.push_back({"an edge without an end", s, "edge E1 has no end"});
    }
    {
        // The new waypoint is W4, on the same point as W1, so the edge between them spans no
        // distance.
        StageText s;
        s.waypoints.push_back({1, 0});
        s.edges.push_back({"W1", "W4", false});
        cases.push_back({"two waypoints on one spot", s, "has length zero"});
    }
    {
        StageText s;
        s.edges.push_back({"W2", "W2", false});
        cases.push_back({"an edge from a waypoint to itself", s, "edge E4 joins W2 to itself"});
    }
    {
        // The ring stays whole and reachable; just the cut flags go.
        StageText s;
        for (auto& e : s.edges) e.cut = false;
        cases.push_back({"nothing to cut", s, "no edge to cut"});
    }
    {
        // W4 and W5 are joined to each other but not to the square, so no walk from W0 arrives at
        // E4.
        StageText s;
        s.waypoints.push_back({3, 0});
        s.waypoints.push_back({4, 0});
        s.edges.push_back({"W4", "W5", true});
        cases.push_back({"an edge to cut off the graph", s, "edge to cut E4 cannot be reached"});
    }
    {
        // The path does name an object of the stage, the board, but that one has a renderer and a
        // paintable texture and no Waypoint.
        StageText s;
        s.begin = "Board";
        cases.push_back({"a start that is no waypoint", s, "carries no Waypoint"});
    }
    {
        StageText s;
        s.extraWaypoint = "W4";
        s.begin = "WayPoints/W4";
        cases.push_back({"a start with no edge", s, "the start W4 has no edge"});
    }
    {
        // The second W2 stands at (5, 5), away from the first, so the shared name is the fault and
        // not a shared spot.
        StageText s;
        s.extraWaypoint = "W2";
        cases.push_back({"two waypoints of one name", s, "two waypoints are named W2"});
    }
    {
        StageText s;
        s.cutMesh = "Tests/EmptyCut";
        cases.push_back({"an empty cut mesh", s, "the cut mesh Tests/EmptyCut of Cut is empty"});
    }
    {
        // The key keeps its SphereCollider; the collider is merely no trigger any more.
        StageText s;
        s.keyTrigger = false;
        cases.push_back({"a key that cannot be touched", s, "has no trigger collider"});
    }
    // No geometry is put into the mesh. The template refers to it by path, so it is stored under
    // that path before its case is placed.
    auto emptyMesh = std::make_shared<Mesh>();
    emptyMesh->resourcePath = "Tests/EmptyCut";
    Resources::Put<Mesh>("Tests/EmptyCut", emptyMesh);
    for (const Case& c : cases) {
        const auto problems = Problems(c.stage);
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.what << ": expected \"" << c.expected << "\"";
    }
}

}  // namespace
}  // namespace nf::content
