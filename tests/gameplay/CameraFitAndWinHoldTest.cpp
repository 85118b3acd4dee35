/*
 * Checks that the field of view widens for narrow screens, that a won shape is held and scaled to
 * suit the view, and that the tutorial hand lands on the edge to cut. The pure rules are called
 * directly with numbers, and then the same behaviour is run through a live world by creating
 * components and advancing frames. Expected positions are mostly compared after projection through
 * the camera, so the cases hold for the view and not for fixed world coordinates. Screen, camera
 * and level must be in place before the frames that use them run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameplayFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/CameraFit.h"
#include "gameplay/CharacterScript.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"
#include "gameplay/TutorialPointer.h"
#include "gameplay/WinSequence.h"

namespace nf::test {
namespace {

using CameraFitAndWinHoldTest = GameplayTest;

// Half the visible width at distance one: 41 degrees at 9:16 gives 0.374 * 0.5625, about 0.210.
// Two views with equal results show the same width at the same depth, whatever their heights.
float HalfWidthTan(float verticalDegrees, float aspect) { return std::tan(glm::radians(verticalDegrees) * 0.5f) * aspect; }

TEST(CameraFitRule, NarrowScreensKeepTheDesignWidthWiderOnesKeepTheirFieldOfView) {
    constexpr float kDesign = 9.0f / 16.0f;
    struct Case {
        float aspect;
        bool widened;
    };
    // The design aspect itself is the boundary and stays at 41. At 9:19.5 the angle must grow to
    // about 49 degrees, at 9:21 to about 52.3. Zero and negative aspects have no width to fit and
    // must give back the authored angle.
    for (const Case c : {Case{9.0f / 16.0f, false}, Case{9.0f / 19.5f, true}, Case{9.0f / 21.0f, true}, Case{3.0f / 4.0f, false},
                         Case{0, false}, Case{-1, false}}) {
        const float fov = CameraFit::FittedFieldOfView(41, kDesign, c.aspect);
        if (c.widened) {
            EXPECT_GT(fov, 41) << c.aspect;
            EXPECT_NEAR(HalfWidthTan(fov, c.aspect), HalfWidthTan(41, kDesign), 1e-5f) << c.aspect;
        } else {
            EXPECT_FLOAT_EQ(fov, 41) << c.aspect;
        }
    }
}

TEST_F(CameraFitAndWinHoldTest, TheFitFollowsTheScreenAndKeepsTheAuthoredFieldOfView) {
    // 450 by 1050 is 9:21, narrower than the design, so the first frame has to widen the view.
    Screen::Of(world()).SetSize(450, 1050);
    GameObject* go = world().CreateGameObject("Main Camera");
    auto* camera = go->AddComponent<Camera>();
    camera->fieldOfView = 41;
    go->AddComponent<CameraFit>();
    Frames(1);
    EXPECT_NEAR(HalfWidthTan(camera->fieldOfView, camera->aspect()), HalfWidthTan(41, 9.0f / 16.0f), 1e-5f);

    Screen::Of(world()).SetSize(768, 1024);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 41);  // from the authored value, not the widened one
    // Narrow again, now 9:19.5: the fit has to be redone after a wide screen had restored 41,
    // giving about 49 degrees.
    Screen::Of(world()).SetSize(450, 975);
    Frames(1);
    EXPECT_NEAR(HalfWidthTan(camera->fieldOfView, camera->aspect()), HalfWidthTan(41, 9.0f / 16.0f), 1e-5f);
}

// A camera looking down at the board as the Game screen's does.
Camera* BoardCamera(World& world) {
    GameObject* go = world.CreateGameObject("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition(Vector3(0, 15.6f, -3.05f));
    // 12 degrees short of straight down: from height 15.6 the view's centre line meets y = 0 about
    // 3.3 units ahead of the camera, near z 0.27.
    go->transform().SetEulerAngles(Vector3(78, 0, 0));
    auto* camera = go->AddComponent<Camera>();
    camera->fieldOfView = 41;
    return camera;
}

TEST_F(CameraFitAndWinHoldTest, TheCutShapeIsHeldUnderTheViewsHoldPointAndShrunkToFit) {
    const Camera* camera = BoardCamera(world());
    const Vector3 fallback(9, 9, 9);
    const Vector3 hold = WinSequence::HoldPoint(camera, fallback);
    EXPECT_NEAR(hold.y, WinSequence::kCutObjectLiftHeight, 1e-4f);
    // Projecting the point back tests x and y against the hold constants; z, the depth, is used
    // for the width below.
    const Vector3 viewport = camera->WorldToViewportPoint(hold);
    EXPECT_NEAR(viewport.x, WinSequence::kHoldViewportX, 1e-4f);
    EXPECT_NEAR(viewport.y, WinSequence::kHoldViewportY, 1e-4f);
    // With no camera there is nothing to project through, so the fallback must come back
    // unchanged.
    EXPECT_EQ(WinSequence::HoldPoint(nullptr, fallback), fallback);

    EXPECT_FLOAT_EQ(WinSequence::HoldScale(camera, hold, 0.5f), 1);  // small shapes keep their size
    const float scale = WinSequence::HoldScale(camera, hold, 20);
    ASSERT_LT(scale, 1);
    // Shrunk, the shape reaches the hold share of the half width at its depth, and no further.
    const float depth = viewport.z;
    // The visible half width grows linearly with depth, so it has to be taken at the hold point's
    // own depth.
    const float halfWidth = depth * std::tan(glm::radians(camera->fieldOfView) * 0.5f) * camera->aspect();
    EXPECT_NEAR(20 * scale, WinSequence::kHoldViewShare * halfWidth, 1e-3f);
}

TEST_F(CameraFitAndWinHoldTest, TheWonShapeRisesIntoTheMiddleOfTheViewWhereverTheLaserEnds) {
    BoardCamera(world());
    // A shape whose last edge ends far to the left: the piece still goes to the view's hold point.
    MakeLevel(TestStage({{-2.4f, -2}, {-2.4f, 2}}, {{0, 1}}), false);
    GameObject* model = world().CreateGameObject("Character", &head->transform());
    level->Character.Reset(model->AddComponent<CharacterScript>());
    // No reference to the shadow is handed over, so its name and its place under the head are all
    // there is to find it by.
    GameObject* shadow = world().CreateGameObject(WinSequence::kHeadShadowName, &head->transform());
    const Camera* camera = Camera::main(world());
    const Vector2 start(camera->WorldToScreenPoint(WaypointObject(0)->transform().position()));
    const Vector2 end(camera->WorldToScreenPoint(WaypointObject(1)->transform().position()));
    Press(start);
    // At most 120 frames, two seconds, for a 4-unit edge that takes about 40 frames at 6 units per
    // second. Stopping at the win keeps the timing below counted from it.
    for (int i = 1; i <= 60 && !player->isWin; ++i) {
        // The finger is halfway at i = 15 and stays at the end from i = 30. The 40 extra pixels
        // upward keep it ahead along the edge from the first move.
        DragTo(start + (end - start) * std::min(1.0f, i / 30.0f) + Vector2(0, 40));
        Frames(2);
    }
    ASSERT_TRUE(player->isWin);
    EXPECT_FALSE(shadow->activeSelf());  // hidden with the board
    // The extra tenth of a second lets the rise finish before positions are compared.
    Seconds(WinSequence::kCutObjectRiseSeconds + 0.1f);
    const Vector3 viewport = camera->WorldToViewportPoint(stage->CutObject->transform().position());
    EXPECT_NEAR(viewport.x, WinSequence::kHoldViewportX, 1e-3f);
    EXPECT_NEAR(viewport.y, WinSequence::kHoldViewportY, 1e-3f);
    // The laser rises to present the shape from under it.
    const Vector3 laser = camera->WorldToViewportPoint(model->transform().position());
    EXPECT_NEAR(laser.x, WinSequence::kHoldViewportX, 1e-3f);
    EXPECT_NEAR(laser.y, WinSequence::kCharacterViewportY, 1e-3f);
    EXPECT_NEAR(model->transform().position().y, WinSequence::kCharacterRiseY, 1e-3f);
}

TEST_F(CameraFitAndWinHoldTest, TheTutorialHandPointsAtTheFirstEdgeToCut) {
    // The first edge is a free path; the hand points along the first edge to cut.
    MakeLevel(TestStage({{0, 0}, {1, 0}, {1, 2}}, {{0, 1, false}, {1, 2, true}}), false);
    const std::optional<Vector3> target = TutorialPointer::Target(*stage);
    ASSERT_TRUE(target);
    const Vector3 a = WaypointObject(1)->transform().position(), b = WaypointObject(2)->transform().position();
    // The share is measured from the link's first waypoint toward its second, so swapping a and b
    // would move the target unless the share were one half.
    EXPECT_NEAR(glm::distance(*target, a + (b - a) * TutorialPointer::kAlongEdge), 0, 1e-4f);

    GameObject* canvasObject = world().CreateGameObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    // With a scale other than one, mixing up pixels and canvas units would put the hand visibly
    // off target.
    scaler->referenceResolution = Vector2(540, 960);  // canvas units are two pixels
    GameObject* anchor = world().CreateGameObject("HandAnchor", &canvasObject->transform());
    anchor->AddComponent<RectTransform>();
    Frames(1);
    const Vector3 before = anchor->transform().position();
    EXPECT_FALSE(TutorialPointer::Place(anchor->transform(), world()));  // no camera yet: left alone
    EXPECT_EQ(anchor->transform().position(), before);
    const Camera* camera = BoardCamera(world());
    ASSERT_TRUE(TutorialPointer::Place(anchor->transform(), world()));
    const Vector3 screen = camera->WorldToScreenPoint(*target);
    // Takes the anchor back through canvas space to pixels, to compare it with the target's own
    // projection.
    const Vector2 shown = canvas->CanvasToScreen(Vector2(canvasObject->transform().InverseTransformPoint(anchor->transform().position())));
    EXPECT_NEAR(shown.x, screen.x, 1e-2f);
    EXPECT_NEAR(shown.y, screen.y, 1e-2f);
}

}  // namespace
}  // namespace nf::test
