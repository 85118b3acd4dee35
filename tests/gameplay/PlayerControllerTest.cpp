#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/CharacterScript.h"
#include "gameplay/Edge.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf::test {
namespace {

constexpr float kNear = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kNear) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Start P0 with the neighbours east (P1, first listed) and north (P2).
TestStage EastNorth() { return TestStage({{0, 0}, {1, 0}, {0, 1}}, {{0, 1}, {0, 2}}); }
// A line P0 - P1 - P2 of two edges to cut, starting at P0.
TestStage Line() { return TestStage({{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}}); }
// A triangle of three edges to cut: P0 - P1 - P2 - P0.
TestStage Triangle() { return TestStage({{0, 0}, {1, 0}, {0, 1}}, {{0, 1}, {1, 2}, {2, 0}}); }

class PlayerControllerTest : public GameplayTest {
protected:
    nf::Waypoint* WaypointAt(int index) const { return WaypointObject(index)->GetComponent<nf::Waypoint>(); }
    Edge* EdgeAt(int index) const { return stage->m_Edges[static_cast<std::size_t>(index)].Get(); }
    Vector3 OnBoard(Vector2 xz) const { return {xz.x, kHeadHeight, xz.y}; }
    // Fires the laser at the centre of the screen and drags by `drag` pixels.
    void PressAndDrag(Vector2 drag) {
        Press(kCentre);
        Frames(1);
        DragTo(kCentre + drag);
        Frames(1);
    }
    // A full-screen image on a canvas: every touch lands over the UI.
    void CoverScreenWithUi() {
        GameObject* canvas = world().CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* cover = world().CreateGameObject("Cover", &canvas->transform());
        auto* rect = cover->AddComponent<RectTransform>();
        rect->SetAnchors(Vector2(0, 0), Vector2(1, 1));
        rect->SetSizeDelta(Vector2(0, 0));
        cover->AddComponent<Image>();
    }
    // Runs frames until the head rests on waypoint `index` (at most `limit` frames).
    bool RunUntilAt(int index, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (player->currentWaypoint.Get() == WaypointAt(index) &&
                glm::distance(HeadPosition(), WaypointObject(index)->transform().position() +
                                                  Vector3(0, kHeadHeight, 0)) < 1e-4f)
                return true;
            Frames(1);
        }
        return false;
    }
};

TEST_F(PlayerControllerTest, StartsOnTheStartWaypointAndStaysUntilADirectionIsPicked) {
    TestStage layout = EastNorth();
    layout.points[0] = {0.5f, -0.25f};
    MakeLevel(layout, false);
    EXPECT_TRUE(player->isPlay);
    EXPECT_EQ(player->currentWaypoint.Get(), WaypointAt(0));
    ExpectNear(HeadPosition(), OnBoard({0.5f, -0.25f}));
    ExpectNear(player->destination, OnBoard({0.5f, -0.25f}));

    Press(kCentre);
    Frames(5);
    EXPECT_TRUE(player->isLaserFiring);
    ExpectNear(HeadPosition(), OnBoard({0.5f, -0.25f}));
}

struct ChoiceCase {
    const char* name;
    TestStage stage;
    std::vector<int> doneEdges;  // marked cut before the drag
    Vector2 drag;
    int picked;  // index into the start waypoint's lists, −1 for none
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class ChoiceStepTest : public PlayerControllerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceStepTest, TheDragPicksTheEdgeAtTheWaypoint) {
    const ChoiceCase& c = GetParam();
    MakeLevel(c.stage, false);
    for (int e : c.doneEdges) EdgeAt(e)->isEdgeDone = true;
    PressAndDrag(c.drag);
    Frames(2);
    const Vector3 start = OnBoard(c.stage.points[0]);
    if (c.picked < 0) {
        ExpectNear(HeadPosition(), start);
        return;
    }
    EXPECT_EQ(player->NextIndexWayPoint, c.picked);
    const Vector3 target = WaypointAt(0)->adj[static_cast<std::size_t>(c.picked)]->transform().position();
    const Vector3 toward = glm::normalize(OnBoard({target.x, target.z}) - start);
    ExpectNear(HeadPosition(), start + toward * (3 * kHeadSpeed / 60.0f), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, ChoiceStepTest,
    ::testing::Values(
        ChoiceCase{"UpAndSlightlyRightPicksNorth", EastNorth(), {}, {20, 100}, 1},
        ChoiceCase{"RightAndSlightlyUpPicksEast", EastNorth(), {}, {100, 20}, 0},
        ChoiceCase{"EqualComponentsPickTheEarlierEntry", EastNorth(), {}, {100, 100}, 0},
        ChoiceCase{"AwayFromEveryNeighbourPicksNothing", EastNorth(), {}, {-50, -80}, -1},
        ChoiceCase{"PerpendicularToEveryEdgePicksNothing", TestStage({{0, 0}, {1, 0}, {-1, 0}}, {{0, 1}, {0, 2}}),
                   {}, {0, 100}, -1},
        // North is listed first and uncut; east is cut and counts half.
        ChoiceCase{"ACutEdgeTwiceAsFarAlongTiesAndLosesToTheEarlierEntry",
                   TestStage({{0, 0}, {0, 1}, {1, 0}}, {{0, 1}, {0, 2}}), {1}, {100, 50}, 0},
        ChoiceCase{"ACutEdgeMoreThanTwiceAsFarAlongWins", TestStage({{0, 0}, {0, 1}, {1, 0}}, {{0, 1}, {0, 2}}),
                   {1}, {101, 50}, 1},
        ChoiceCase{"AnUncutEdgeWinsOverACutOneLessThanTwiceAsFarAlong",
                   TestStage({{0, 0}, {0, 1}, {1, 0}}, {{0, 1}, {0, 2}}), {1}, {99, 50}, 0}),
    [](const ::testing::TestParamInfo<ChoiceCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayerControllerTest, DraggingBackReturnsToTheWaypointLeftWithoutCounting) {
    MakeLevel(Line(), false);
    PressAndDrag({100, 0});
    Frames(3);
    ASSERT_GT(HeadPosition().x, 0.3f);
    ASSERT_LT(HeadPosition().x, 0.7f);

    DragTo(kCentre + Vector2(-50, 0));  // behind the anchor
    ASSERT_TRUE(RunUntilAt(0));
    Frames(10);  // holding there: the drag points away from the only neighbour
    ExpectNear(HeadPosition(), OnBoard({0, 0}));
    EXPECT_EQ(EdgeAt(0)->passCount, 0);
    EXPECT_FALSE(EdgeAt(0)->isEdgeDone);
    EXPECT_EQ(player->NumEdgeDone, 0);

    // Held still ahead of the anchor, the head runs to the far end and the edge counts.
    DragTo(kCentre + Vector2(100, 0));
    ASSERT_TRUE(RunUntilAt(1));
    EXPECT_EQ(EdgeAt(0)->passCount, 1);
    EXPECT_TRUE(EdgeAt(0)->isEdgeDone);
    EXPECT_EQ(player->NumEdgeDone, 1);
    EXPECT_EQ(player->process, 50);
    // The anchor moved to the finger on arrival: without a new drag the head rests.
    Frames(10);
    ExpectNear(HeadPosition(), OnBoard({1, 0}));
}

TEST_F(PlayerControllerTest, AnEdgeTravelledAgainIsNotCountedAgain) {
    MakeLevel(Line(), false);
    PressAndDrag({100, 0});
    ASSERT_TRUE(RunUntilAt(1));
    DragTo(kCentre);  // 100 px back to the left of the new anchor
    ASSERT_TRUE(RunUntilAt(0));
    EXPECT_EQ(EdgeAt(0)->passCount, 2);
    EXPECT_EQ(player->NumEdgeDone, 1);
    EXPECT_EQ(player->process, 50);
    EXPECT_FALSE(player->isWin);
}

TEST_F(PlayerControllerTest, ParallelEdgesAreCountedAndCompletedSeparately) {
    // E0 and E1 both join P0 and P1.
    MakeLevel(TestStage({{0, 0}, {1, 0}}, {{0, 1}, {1, 0}}), false);
    PressAndDrag({100, 0});
    ASSERT_TRUE(RunUntilAt(1));
    EXPECT_TRUE(EdgeAt(0)->isEdgeDone);
    EXPECT_EQ(player->process, 50);
    DragTo(kCentre);  // back toward P0: the cut E0 counts half, so E1 is taken
    ASSERT_TRUE(RunUntilAt(0));
    EXPECT_EQ(EdgeAt(0)->passCount, 1);
    EXPECT_EQ(EdgeAt(1)->passCount, 1);
    EXPECT_EQ(player->NumEdgeDone, 2);
    EXPECT_TRUE(player->isWin);
}

TEST_F(PlayerControllerTest, AnEdgeOnAnInactiveObjectDoesNotCountTowardTheWin) {
    MakeLevel(TestStage({{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2, true, false}}), false);
    PressAndDrag({100, 0});
    ASSERT_TRUE(RunUntilAt(1));
    EXPECT_EQ(player->NumEdgeWin, 1);
    EXPECT_EQ(player->process, 100);
    EXPECT_TRUE(player->isWin);
}

TEST_F(PlayerControllerTest, EasyControlTakesTheLeastTravelledEdgesAndTruncatesTheProgress) {
    MakeLevel(Triangle(), true);
    std::vector<int> progress;
    Press(kCentre);
    for (int i = 0; i < 200 && !player->isWin; ++i) {
        Frames(1);
        if (progress.empty() || progress.back() != player->process) progress.push_back(player->process);
    }
    EXPECT_TRUE(player->isWin);
    EXPECT_EQ(progress, (std::vector<int>{0, 33, 66, 100}));
    for (int e = 0; e < 3; ++e) EXPECT_EQ(EdgeAt(e)->passCount, 1) << "E" << e;
    EXPECT_EQ(player->currentWaypoint.Get(), WaypointAt(0));
}

TEST_F(PlayerControllerTest, EasyControlRunsOnlyWhileTheFingerIsHeld) {
    MakeLevel(Line(), true);
    Press(kCentre);
    Frames(3);
    const float reached = HeadPosition().x;
    EXPECT_NEAR(reached, 3 * kHeadSpeed / 60.0f, 1e-4f);
    Release(kCentre);
    Frames(5);
    EXPECT_FALSE(player->isLaserFiring);
    EXPECT_NEAR(HeadPosition().x, reached + kHeadSpeed / 60.0f, 1e-4f);  // the release frame still moves
    Press(kCentre + Vector2(-300, 200));  // a fresh touch anywhere carries on
    Frames(2);
    EXPECT_NEAR(HeadPosition().x, reached + 3 * kHeadSpeed / 60.0f, 1e-4f);
}

TEST_F(PlayerControllerTest, EasyControlChoosesTheLowestPassCountBelowTen) {
    // P0 with three neighbours.
    MakeLevel(TestStage({{0, 0}, {1, 0}, {0, 1}, {-1, 0}}, {{0, 1}, {0, 2}, {0, 3}}), true);
    struct Case {
        std::vector<int> passes;
        int chosen;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, 0}, {{3, 1, 1}, 1}, {{2, 4, 0}, 2}, {{10, 10, 9}, 2}, {{12, 11, 10}, 0},
    };
    for (const Case& c : cases) {
        for (int e = 0; e < 3; ++e) EdgeAt(e)->passCount = c.passes[static_cast<std::size_t>(e)];
        player->NextIndexWayPoint = 1;
        player->EasyControlCaculate();
        EXPECT_EQ(player->NextIndexWayPoint, c.chosen) << testing::PrintToString(c.passes);
    }
}

TEST_F(PlayerControllerTest, TwoFingersOnTheScreenAreIgnored) {
    MakeLevel(Line(), false);
    Press(kCentre);
    Press(kCentre + Vector2(0, -300), 1);
    Frames(2);
    EXPECT_FALSE(player->isLaserFiring);  // the touch-down was not handled

    Release(kCentre + Vector2(0, -300), 1);
    Release(kCentre);
    Frames(2);
    PressAndDrag({100, 0});
    Frames(2);
    const float moving = HeadPosition().x;
    ASSERT_GT(moving, 0);
    Press(kCentre + Vector2(0, -300), 1);
    Frames(5);
    EXPECT_EQ(HeadPosition().x, moving);  // no movement while two fingers are down
    Release(kCentre + Vector2(0, -300), 1);
    Frames(1);  // the released finger is still listed this frame
    EXPECT_EQ(HeadPosition().x, moving);
    Frames(1);
    EXPECT_GT(HeadPosition().x, moving);
    EXPECT_TRUE(player->isLaserFiring);
}

struct TouchDownCase {
    const char* name;
    bool overUi;
    bool tutorialActive;
    float y;
    bool fires;
    friend void PrintTo(const TouchDownCase& c, std::ostream* os) { *os << c.name; }
};

class TouchDownTest : public PlayerControllerTest, public ::testing::WithParamInterface<TouchDownCase> {};

TEST_P(TouchDownTest, TouchesOverTheUiFireOnlyLowOnTheScreenWhileTheTutorialShows) {
    const TouchDownCase& c = GetParam();
    MakeLevel(Line(), false);
    GameObject* tutorial = world().CreateGameObject("Tutorial");
    tutorial->SetActive(c.tutorialActive);
    player->Tutorial.Reset(tutorial);
    if (c.overUi) CoverScreenWithUi();
    Press(Vector2(540, c.y));
    Frames(1);
    EXPECT_EQ(player->isLaserFiring, c.fires);
    EXPECT_EQ(player->isFingerOverGui, c.overUi);
}

INSTANTIATE_TEST_SUITE_P(
    Touches, TouchDownTest,
    ::testing::Values(TouchDownCase{"OffTheUi", false, false, 1500, true},
                      TouchDownCase{"OverTheUi", true, false, 100, false},
                      TouchDownCase{"OverTheUiBelow700WithTheTutorial", true, true, 699, true},
                      TouchDownCase{"OverTheUiAt700WithTheTutorial", true, true, 700, false},
                      TouchDownCase{"OverTheUiHighWithTheTutorial", true, true, 1500, false}),
    [](const ::testing::TestParamInfo<TouchDownCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayerControllerTest, WhilePausedNothingOfTheInputRunsAndNoPulseIsEmitted) {
    MakeLevel(Line(), false);
    level->isVibrate = true;
    PressAndDrag({100, 0});
    Frames(2);
    player->isPlay = false;
    const Vector3 held = HeadPosition();
    Frames(40);
    Release(kCentre + Vector2(100, 0));
    Frames(2);
    EXPECT_TRUE(player->isLaserFiring);  // the release was not handled
    EXPECT_EQ(HeadPosition(), held);
    const int pulses = vibration->pulseCount();
    EXPECT_EQ(pulses, 0);

    player->isPlay = true;
    Press(kCentre);
    Frames(1);
    Release(kCentre);
    Frames(1);
    EXPECT_FALSE(player->isLaserFiring);
}

struct VibrationCase {
    const char* name;
    bool vibrate;  // the vibration setting
    bool overUi;   // the touch lands on the UI and does not fire the laser
    int frames;    // with the finger down
    int pulses;
    friend void PrintTo(const VibrationCase& c, std::ostream* os) { *os << c.name; }
};

class VibrationTest : public PlayerControllerTest, public ::testing::WithParamInterface<VibrationCase> {};

TEST_P(VibrationTest, ATouchPulsesEveryThreeTenthsOfASecondWhileVibrationIsOn) {
    const VibrationCase& c = GetParam();
    MakeLevel(Line(), false);
    level->isVibrate = c.vibrate;
    if (c.overUi) CoverScreenWithUi();
    Press(kCentre);
    Frames(c.frames);
    EXPECT_EQ(player->isLaserFiring, !c.overUi);
    EXPECT_EQ(vibration->pulseCount(), c.pulses);
}

// 61 frames with the finger down: pulses after 19, 38 and 57 frames.
INSTANTIATE_TEST_SUITE_P(Touches, VibrationTest,
                         ::testing::Values(VibrationCase{"WhileTheLaserFires", true, false, 61, 3},
                                           VibrationCase{"WhileTheTouchRestsOnTheUi", true, true, 61, 3},
                                           VibrationCase{"SwitchedOff", false, false, 61, 0}),
                         [](const ::testing::TestParamInfo<VibrationCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayerControllerTest, TheVibrationTimeCarriesOverWhenTheFingerLifts) {
    MakeLevel(Line(), false);
    level->isVibrate = true;
    Press(kCentre);
    Frames(10);
    Release(kCentre);
    Frames(30);
    Press(kCentre);
    Frames(5);
    EXPECT_EQ(vibration->pulseCount(), 0);  // 15 frames of touch in all
    Frames(5);
    EXPECT_EQ(vibration->pulseCount(), 1);  // 20 frames
}

TEST_F(PlayerControllerTest, SwitchingToEasyControlAtAWaypointKeepsTheIndexInItsLists) {
    // P0 has three neighbours; P3, reached by the third edge, is a dead end.
    MakeLevel(TestStage({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, 1}, {0, 2}, {0, 3}}), false);
    PressAndDrag({100, 0});
    ASSERT_TRUE(RunUntilAt(3));
    ASSERT_EQ(player->NextIndexWayPoint, 2);
    player->isEasyControl = true;
    Frames(1);
    EXPECT_EQ(player->NextIndexWayPoint, 0);
    EXPECT_TRUE(RunUntilAt(0));
}

TEST_F(PlayerControllerTest, AWaypointWhoseEdgesAreAllCutTakesTheDoneMaterialWhenLeft) {
    auto done = std::make_shared<Material>("Unlit");
    Resources::Put<Material>("Tests/WayPointDone", done);
    TestStage layout({{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {{0, 1}, {1, 2}, {1, 3, false}});
    MakeLevel(layout, false);
    player->WayPointDone.path = "Tests/WayPointDone";
    player->Start();  // loads the material as the first frame does
    PressAndDrag({100, 0});
    ASSERT_TRUE(RunUntilAt(1));
    // Arriving at P1 leaves P0, whose one edge is now cut.
    EXPECT_EQ(WaypointObject(0)->GetComponent<MeshRenderer>()->sharedMaterial(), done);
    EXPECT_EQ(WaypointObject(1)->GetComponent<MeshRenderer>()->sharedMaterial(), nullptr);
    DragTo(kCentre + Vector2(100, 100));  // up the connecting edge to P3
    ASSERT_TRUE(RunUntilAt(3));
    // P1 still has the edge to P2 to cut.
    EXPECT_EQ(WaypointObject(1)->GetComponent<MeshRenderer>()->sharedMaterial(), nullptr);
    EXPECT_EQ(WaypointObject(3)->GetComponent<MeshRenderer>()->sharedMaterial(), nullptr);
    // P3's only edge is a connecting edge: it takes the material on its first departure.
    DragTo(kCentre + Vector2(100, 0));
    ASSERT_TRUE(RunUntilAt(1));
    EXPECT_EQ(WaypointObject(3)->GetComponent<MeshRenderer>()->sharedMaterial(), done);
}

TEST_F(PlayerControllerTest, TheLaserCharacterFiresWhileTheFingerIsDown) {
    MakeLevel(Line(), false);
    GameObject* model = world().CreateGameObject("Character", &head->transform());
    auto* character = model->AddComponent<CharacterScript>();
    GameObject* beam = world().CreateGameObject("Beam", &model->transform());
    beam->SetActive(false);
    character->m_Laser.Reset(beam);
    level->Character.Reset(character);

    Press(kCentre);
    Frames(1);
    EXPECT_TRUE(beam->activeSelf());
    Release(kCentre);
    Frames(1);
    EXPECT_FALSE(beam->activeSelf());
}

TEST_F(PlayerControllerTest, TheLastEdgeRunsTheWinSequence) {
    MakeLevel(TestStage({{0, 0}, {1, 0}}, {{0, 1}}), false);
    GameObject* explosion = world().CreateGameObject("Explosion");
    explosion->transform().SetPosition(Vector3(9, 9, 9));
    explosion->AddComponent<ParticleSystem>();
    explosion->SetActive(false);
    player->explosion.Reset(explosion->GetComponent<ParticleSystem>());
    GameObject* model = world().CreateGameObject("Character", &head->transform());
    level->Character.Reset(model->AddComponent<CharacterScript>());
    stage->Ground->transform().SetPosition(Vector3(0, -0.1f, 0));

    PressAndDrag({100, 0});
    ASSERT_TRUE(RunUntilAt(1));
    EXPECT_TRUE(player->isWin);
    EXPECT_EQ(player->process, 100);
    EXPECT_TRUE(explosion->activeSelf());
    ExpectNear(explosion->transform().position(), Vector3(0, -0.1f, 0));
    EXPECT_FALSE(stage->Ground->activeSelf());
    EXPECT_FALSE(stage->WayPoint->activeSelf());
    EXPECT_TRUE(stage->CutObject->activeSelf());

    const Vector3 lifted = OnBoard({1, 0}) + Vector3(0, 2, -1.3f);
    Seconds(1);
    ExpectNear(stage->CutObject->transform().position(), lifted * 0.5f, 0.1f);  // linear, halfway
    Seconds(1.05f);
    ExpectNear(stage->CutObject->transform().position(), lifted);
    EXPECT_NEAR(model->transform().position().y, 5, 1e-4f);
    Seconds(1.5f);  // half a spin turn: 90 degrees about the vertical axis
    ExpectNear(stage->CutObject->transform().rotation() * Vector3(1, 0, 0), Vector3(0, 0, -1), 0.15f);
    Seconds(2.25f);  // into the second turn: 225 degrees, so the loop adds to the last instead of restarting
    ExpectNear(stage->CutObject->transform().rotation() * Vector3(1, 0, 0), Vector3(-0.707f, 0, 0.707f), 0.15f);

    // Input ends at the win.
    DragTo(kCentre + Vector2(-200, 0));
    Frames(30);
    ExpectNear(HeadPosition(), OnBoard({1, 0}));
}

}  // namespace
}  // namespace nf::test
