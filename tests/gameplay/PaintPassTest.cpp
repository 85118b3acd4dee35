/*
 * Checks where two paint passes place their dabs, using painters that record their hits. Each test
 * builds a level, hangs recorders under a pass with MakePass, then either calls Draw or moves a
 * followed object and runs frames, and compares the recorded positions. Edge dabs lie 0.15 apart
 * and trail dabs 0.04 apart, both measured from the point where the walk begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameplayFixture.h"
#include "RecordingPainter.h"
#include "engine/core/GameObject.h"
#include "gameplay/DrawEdge.h"
#include "gameplay/DrawPoint.h"

namespace nf::test {
namespace {

// MakePass overwrites both painter pointers on each call, so the helpers see only the painters of
// the latest pass.
class PaintPassTest : public GameplayTest {
protected:
    // A painter object with a recording painter on an active and on an inactive child.
    template <class Pass>
    Pass* MakePass(const char* name) {
        GameObject* go = world().CreateGameObject(name);
        Pass* pass = go->AddComponent<Pass>();
        recorder = world().CreateGameObject("Recorder", &go->transform())->AddComponent<RecordingPainter>();
        GameObject* off = world().CreateGameObject("Off", &go->transform());
        hidden = off->AddComponent<RecordingPainter>();
        // The painter stays attached, so a pass that also painted through inactive children would
        // leave hits in hidden.
        off->SetActive(false);
        return pass;
    }
    std::vector<Vector3> Dabs() const {
        std::vector<Vector3> points;
        for (const auto& hit : recorder->hits) points.push_back(hit.position);
        return points;
    }
    static void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
        // Guards the indexing below. On a mismatch only this helper returns, and the calling test
        // goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            // Dab positions come from float steps, so they are compared with a small tolerance.
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << i;
            EXPECT_NEAR(actual[i].z, expected[i].z, 1e-5f) << i;
        }
    }
    RecordingPainter* recorder = nullptr;
    RecordingPainter* hidden = nullptr;
};

TEST_F(PaintPassTest, EdgeDabsStartAtTheEndAndWalkTowardTheStart) {
    // E0 (0.35 long) from P0 to P1, E1 (0.1 long) from P2 to P3; E2 lies on an inactive object.
    MakeLevel(TestStage({{0, 0}, {0.35f, 0}, {1, 1}, {1, 1.1f}}, {{0, 1}, {2, 3, false}, {1, 2, true, false}}), false);
    DrawEdge* pass = MakePass<DrawEdge>("DrawEdge");
    pass->Draw();
    // E0 is walked back from its end in steps of 0.15: 0.35, 0.2, 0.05, and the next would fall at
    // -0.1, past the start. E1 is shorter than one step and gets just its end. E2 adds nothing.
    ExpectPoints(Dabs(), {{0.35f, 0, 0}, {0.2f, 0, 0}, {0.05f, 0, 0}, {1, 0, 1.1f}});
    for (const auto& hit : recorder->hits) {
        EXPECT_EQ(hit.normal, Vector3(0, 1, 0));
        EXPECT_FALSE(hit.preview);
        EXPECT_EQ(hit.pressure, 0);
    }
    EXPECT_TRUE(hidden->hits.empty());
}

TEST_F(PaintPassTest, AZeroLengthEdgeEndsThePass) {
    MakeLevel(TestStage({{0, 0}, {0.1f, 0}, {1, 1}, {1, 1}, {2, 2}, {2, 2.1f}}, {{0, 1}, {2, 3}, {4, 5}}), false);
    DrawEdge* pass = MakePass<DrawEdge>("DrawEdge");
    pass->Draw();
    // E0 gives its end dab. E1 joins two waypoints at the same spot and stops the pass, so E2
    // stays unpainted although it is 0.1 long.
    ExpectPoints(Dabs(), {{0.1f, 0, 0}});
}

TEST_F(PaintPassTest, TheTrailDabsEveryFourHundredthsAlongTheHeadsMove) {
    MakeLevel(TestStage({{1, 2}, {2, 2}}, {{0, 1}}), false);
    GameObject* followed = world().CreateGameObject("Followed");
    followed->transform().SetPosition(Vector3(1, 0.5f, 2));
    DrawPoint* trail = MakePass<DrawPoint>("Trail");
    trail->LazeDraw.Reset(&followed->transform());
    Frames(1);
    // The first frame only takes the starting point, at height 0 instead of the object's 0.5.
    EXPECT_EQ(trail->LastPoint, Vector3(1, 0, 2));
    EXPECT_TRUE(recorder->hits.empty());  // it has not moved

    followed->transform().SetPosition(Vector3(1.1f, 0.5f, 2));
    Frames(1);
    // A move of 0.1 has room for dabs at 0, 0.04 and 0.08; the new position itself gets none.
    ExpectPoints(Dabs(), {{1, 0, 2}, {1.04f, 0, 2}, {1.08f, 0, 2}});
    EXPECT_EQ(recorder->strokes, std::vector<std::size_t>{3}) << "a frame's dabs go as one stroke";
    recorder->hits.clear();
    followed->transform().SetPosition(Vector3(1.1f, 0.5f, 2.1f));
    Frames(1);
    // This walk begins at the previous position, x 1.1, not at the last dab, x 1.08, so the 0.02
    // left over is not carried into the new move.
    ExpectPoints(Dabs(), {{1.1f, 0, 2}, {1.1f, 0, 2.04f}, {1.1f, 0, 2.08f}});
    recorder->hits.clear();
    Frames(3);
    EXPECT_TRUE(recorder->hits.empty());
    EXPECT_TRUE(hidden->hits.empty());
}

TEST_F(PaintPassTest, TwoTrailPaintersTakeTheFramesDabsInTurn) {
    MakeLevel(TestStage({{1, 2}, {2, 2}}, {{0, 1}}), false);
    GameObject* followed = world().CreateGameObject("Followed");
    followed->transform().SetPosition(Vector3(1, 0, 2));
    DrawPoint* trail = MakePass<DrawPoint>("Trail");
    RecordingPainter* second = world().CreateGameObject("Second", &trail->transform())->AddComponent<RecordingPainter>();
    trail->LazeDraw.Reset(&followed->transform());
    std::vector<const RecordingPainter*> order;
    // Both painters write to one list, which shows their order relative to each other; their
    // separate hit lists could not.
    recorder->order = second->order = &order;
    Frames(1);
    followed->transform().SetPosition(Vector3(1.1f, 0, 2));
    Frames(1);
    // Dab by dab, as their paint would interleave on a shared texture.
    EXPECT_EQ(order, (std::vector<const RecordingPainter*>{recorder, second, recorder, second, recorder, second}));
    // With two painters the dabs do not go out as one stroke, unlike the single painter in the
    // test before.
    EXPECT_TRUE(recorder->strokes.empty());
    ExpectPoints(Dabs(), {{1, 0, 2}, {1.04f, 0, 2}, {1.08f, 0, 2}});
}

}  // namespace
}  // namespace nf::test
