// The driver's "game" section for a stage built in code (the level flow that places real stages is
// covered by the gameplay tests and FirstLevelScenario).
#include "gameplay/LevelStateSection.h"

#include <gtest/gtest.h>

#include "app/autoplay/DragRoute.h"
#include "app/autoplay/LevelReading.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "gameplay/Edge.h"
#include "gameplay/GameController.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf {
namespace {

// Sets up a triangle of three waypoints and three edges under a stage that no test has handed to
// the controller yet. Each test calls stage.Reset itself, so it can describe the level before or
// after the stage is placed.
class LevelStateSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Level = m_World.CreateGameObject("Game")->AddComponent<GameController>();
        GameObject* root = m_World.CreateGameObject("Stage");
        GameObject* points = m_World.CreateGameObject("WayPoints", &root->transform());
        for (const char* name : {"W0", "W1", "W2"})
            m_Points.push_back(m_World.CreateGameObject(name, &points->transform())->AddComponent<Waypoint>());
        GameObject* edges = m_World.CreateGameObject("Edges", &root->transform());
        // The edges run W0-W1, W1-W2 and W2-W0, so every waypoint touches two of them. The number
        // in a pair is also the waypoint's index in m_Points, which the section is expected to
        // write as start and end.
        for (auto [from, to] : {std::pair{0, 1}, {1, 2}, {2, 0}}) {
            Edge* e = m_World.CreateGameObject("Edge", &edges->transform())->AddComponent<Edge>();
            e->start.Reset(m_Points[from]);
            e->end.Reset(m_Points[to]);
            // Gives the edges the distinct counts 10, 11 and 12, so a value read from the wrong
            // edge shows up in a check.
            e->passCount = from + 10;
            m_Edges.push_back(e);
        }
        // Comes after the loop because the edges must already exist when the stage collects them.
        m_Stage = root->AddComponent<Stage>();  // builds m_Edges
        m_Stage->WayPoint.Reset(points);
    }

    World m_World;
    GameController* m_Level = nullptr;
    Stage* m_Stage = nullptr;
    std::vector<Waypoint*> m_Points;
    // Same order as the stage's own list, so an edge index from the section can be looked up here.
    std::vector<Edge*> m_Edges;
};

TEST_F(LevelStateSectionTest, AnEdgeThatWentAwayKeepsItsPlaceAsNull) {
    m_Level->stage.Reset(m_Stage);
    ASSERT_EQ(m_Stage->m_Edges.size(), 3u);
    // Removes W1-W2 after the stage has collected it. The pointer in m_Edges[1] dangles from here
    // on and must not be followed.
    m_World.DestroyImmediate(m_Edges[1]);

    const nlohmann::json game = LevelStateSection::Describe(*m_Level);
    ASSERT_EQ(game["edges"].size(), 3u) << game.dump();
    EXPECT_EQ(game["edges"][0]["start"], 0);
    EXPECT_EQ(game["edges"][0]["end"], 1);
    EXPECT_TRUE(game["edges"][1].is_null());
    // The last edge must stay at index 2. Links name edges by index, so closing the gap would make
    // them point at the wrong edge.
    EXPECT_EQ(game["edges"][2]["start"], 2);
    EXPECT_EQ(game["edges"][2]["end"], 0);
    EXPECT_EQ(game["edges"][2]["passCount"], 12);
    EXPECT_EQ(game["waypoints"].size(), 3u);
}

TEST_F(LevelStateSectionTest, StageIsWrittenWhenAStageIsPlaced) {
    // Without a stage the key is absent, while a placed stage with no known path gives a key
    // holding null. The two cases are told apart.
    EXPECT_FALSE(LevelStateSection::Describe(*m_Level).contains("stage")) << "nothing placed yet";
    m_Level->stage.Reset(m_Stage);
    const nlohmann::json game = LevelStateSection::Describe(*m_Level);
    ASSERT_TRUE(game.contains("stage")) << game.dump();
    EXPECT_TRUE(game["stage"].is_null()) << "no collection names its resource path";
}

// The bot steers from this section alone: each waypoint's links in its choice order with their edges,
// the edges still to cut, and whether the load shield still covers the board.
TEST_F(LevelStateSectionTest, TheBotReadsTheGraphAndPlansItsRouteFromTheSection) {
    // W0 stays at the origin, W1 lies one unit along x and W2 one unit along z. Both edges at W0
    // are equally long, so distance alone cannot decide between them.
    m_Points[1]->transform().SetPosition({1, 0, 0});
    m_Points[2]->transform().SetPosition({0, 0, 1});
    m_Level->stage.Reset(m_Stage);
    // Marks all three edges as part of the goal; with W0-W1 then done, W1-W2 and W2-W0 are left to
    // cut.
    for (Edge* e : m_Edges) e->isEdgeWin = true;
    m_Edges[0]->isEdgeDone = true;  // W0-W1 is cut

    const nlohmann::json game = LevelStateSection::Describe(*m_Level);
    EXPECT_EQ(game["loading"], false) << "no load shield";
    const LevelReading level = LevelReading::FromSection(game);
    EXPECT_TRUE(level.ready);
    ASSERT_EQ(level.points.size(), 3u) << game.dump();
    EXPECT_EQ(level.points[2], Vector2(0, 1)) << "the board's plane is world x, z";
    ASSERT_EQ(level.links.size(), 3u);
    for (std::size_t w = 0; w < 3; ++w) {
        ASSERT_EQ(level.links[w].size(), m_Points[w]->adj.size()) << w;
        for (std::size_t i = 0; i < level.links[w].size(); ++i) {
            const LevelReading::Link link = level.links[w][i];
            // Checked before the casts below, since a negative index would turn into a huge
            // unsigned one.
            ASSERT_GE(link.waypoint, 0);
            ASSERT_GE(link.edge, 0);
            // Compares object addresses, which proves both the index and its position: adj and
            // edge run in parallel, and slot i of the links must match slot i of each.
            EXPECT_EQ(m_Points[static_cast<std::size_t>(link.waypoint)], m_Points[w]->adj[i].Get()) << w << "/" << i;
            EXPECT_EQ(m_Edges[static_cast<std::size_t>(link.edge)], m_Points[w]->edge[i].Get()) << w << "/" << i;
        }
    }

    // From W0 the nearest edge still to cut is W0-W2 itself, picked by a drag towards W2.
    const std::optional<int> next = DragRoute::NextEdge(level, 0);
    ASSERT_TRUE(next.has_value());
    // NextEdge returns a position in the links of W0, not an edge index, so the waypoint is looked
    // up through that link.
    EXPECT_EQ(level.links[0][static_cast<std::size_t>(*next)].waypoint, 2);
    const std::optional<Vector2> drag = DragRoute::DragFor(level, 0, *next);
    ASSERT_TRUE(drag.has_value());
    EXPECT_GT(drag->y, drag->x) << "towards W2, up the board";

    // The earlier section is a snapshot, so the changed flags are seen only by describing and
    // reading the level again.
    for (Edge* e : m_Edges) e->isEdgeDone = true;
    EXPECT_FALSE(DragRoute::NextEdge(LevelReading::FromSection(LevelStateSection::Describe(*m_Level)), 0))
        << "nothing left to cut";
}

}  // namespace
}  // namespace nf
