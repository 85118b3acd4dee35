// The driver's "game" section for a stage built in code (the level flow that places real stages is
// covered by the gameplay tests and FirstLevelScenario).
#include "gameplay/LevelStateSection.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "gameplay/Edge.h"
#include "gameplay/GameController.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf {
namespace {

class LevelStateSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Level = m_World.CreateGameObject("Game")->AddComponent<GameController>();
        GameObject* root = m_World.CreateGameObject("Stage");
        GameObject* points = m_World.CreateGameObject("WayPoints", &root->transform());
        for (const char* name : {"W0", "W1", "W2"})
            m_Points.push_back(m_World.CreateGameObject(name, &points->transform())->AddComponent<Waypoint>());
        GameObject* edges = m_World.CreateGameObject("Edges", &root->transform());
        for (auto [from, to] : {std::pair{0, 1}, {1, 2}, {2, 0}}) {
            Edge* e = m_World.CreateGameObject("Edge", &edges->transform())->AddComponent<Edge>();
            e->start.Reset(m_Points[from]);
            e->end.Reset(m_Points[to]);
            e->passCount = from + 10;
            m_Edges.push_back(e);
        }
        m_Stage = root->AddComponent<Stage>();  // builds m_Edges
        m_Stage->WayPoint.Reset(points);
    }

    World m_World;
    GameController* m_Level = nullptr;
    Stage* m_Stage = nullptr;
    std::vector<Waypoint*> m_Points;
    std::vector<Edge*> m_Edges;
};

TEST_F(LevelStateSectionTest, AnEdgeThatWentAwayKeepsItsPlaceAsNull) {
    m_Level->stage.Reset(m_Stage);
    ASSERT_EQ(m_Stage->m_Edges.size(), 3u);
    m_World.DestroyImmediate(m_Edges[1]);

    const nlohmann::json game = LevelStateSection::Describe(*m_Level);
    ASSERT_EQ(game["edges"].size(), 3u) << game.dump();
    EXPECT_EQ(game["edges"][0]["start"], 0);
    EXPECT_EQ(game["edges"][0]["end"], 1);
    EXPECT_TRUE(game["edges"][1].is_null());
    EXPECT_EQ(game["edges"][2]["start"], 2);
    EXPECT_EQ(game["edges"][2]["end"], 0);
    EXPECT_EQ(game["edges"][2]["passCount"], 12);
    EXPECT_EQ(game["waypoints"].size(), 3u);
}

TEST_F(LevelStateSectionTest, StageIsWrittenWhenAStageIsPlaced) {
    EXPECT_FALSE(LevelStateSection::Describe(*m_Level).contains("stage")) << "nothing placed yet";
    m_Level->stage.Reset(m_Stage);
    const nlohmann::json game = LevelStateSection::Describe(*m_Level);
    ASSERT_TRUE(game.contains("stage")) << game.dump();
    EXPECT_TRUE(game["stage"].is_null()) << "no collection names its resource path";
}

}  // namespace
}  // namespace nf
