/*
 * Tests how a camera maps between world and screen, and how a world picks its main camera. Each
 * test sets the screen size of its own world first, since the expected pixels follow from it, then
 * adds a camera and compares projected points or rays with values worked out by hand. The
 * parameterised test sends points to the screen and back for both projections, with and without
 * rotation. The later ones change tags, enabled state and object activity and watch which camera
 * is chosen.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace nf {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// One camera pose. The name becomes part of the generated test name, so it must be unique and made
// of letters and digits.
struct CameraCase {
    const char* name;
    CameraProjection projection;
    Vector3 position;
    Vector3 euler;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override { Screen::Of(world).SetSize(1080, 1920); }
    World world;
};

TEST_P(CameraRoundTrip, WorldToScreenAndBack) {
    const CameraCase& c = GetParam();
    GameObject* go = world.CreateGameObject("Camera");
    go->transform().SetPosition(c.position);
    go->transform().SetEulerAngles(c.euler);
    Camera* cam = go->AddComponent<Camera>();
    cam->projection = c.projection;
    // Both view sizes are set in each case, though a perspective view is governed by the angle and
    // an orthographic one by the size.
    cam->fieldOfView = 50;
    cam->orthographicSize = 6;

    for (Vector3 offset : {Vector3(0, 0, 5), Vector3(1.5f, -2, 8), Vector3(-3, 2.5f, 12)}) {
        // A point in front of the camera, placed in camera space.
        Vector3 point = go->transform().TransformPoint(offset);
        Vector3 screen = cam->WorldToScreenPoint(point);
        // Screen z is the distance in front of the camera in world units, not a 0 to 1 depth.
        // ScreenToWorldPoint needs it to find the way back.
        EXPECT_NEAR(screen.z, offset.z, 1e-3f);
        ExpectNear(cam->ScreenToWorldPoint(screen), point);
        Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
        // The ray through the pixel passes through the point.
        Vector3 toPoint = point - ray.origin;
        // Projects the offset onto the ray. If the point lies on a ray of unit direction, walking
        // that far returns the point itself; a positive value means it is ahead and not behind.
        float along = glm::dot(toPoint, ray.direction);
        ExpectNear(ray.GetPoint(along), point);
        EXPECT_GT(along, 0);
    }
    // The screen centre looks straight ahead.
    Ray centre = cam->ScreenPointToRay({540, 960});
    ExpectNear(centre.direction, go->transform().forward());
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraRoundTrip,
    ::testing::Values(CameraCase{"Perspective", CameraProjection::Perspective, {0, 0, -10}, {0, 0, 0}},
                      CameraCase{"PerspectiveTurned", CameraProjection::Perspective, {2, 7, -3}, {35, -20, 5}},
                      CameraCase{"Orthographic", CameraProjection::Orthographic, {0, 0, -10}, {0, 0, 0}},
                      CameraCase{"OrthographicTurned", CameraProjection::Orthographic, {-1, 4, 2}, {60, 45, 0}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Looking down with a pitch of 90 degrees turns the camera's up axis to world +z and leaves x to
// the right. The origin is 10 below the camera and lands mid-screen with depth 10.
TEST(Camera, TopDownBoardCameraShowsXRightAndZUp) {
    World world;
    Screen::Of(world).SetSize(1080, 1920);
    GameObject* go = world.CreateGameObject("Camera");
    go->transform().SetPosition({0, 10, 0});
    go->transform().SetEulerAngles({90, 0, 0});
    Camera* cam = go->AddComponent<Camera>();
    Vector3 origin = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(origin.x, 540, 1e-2f);
    EXPECT_NEAR(origin.y, 960, 1e-2f);
    EXPECT_NEAR(origin.z, 10, 1e-4f);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, origin.x + 1);
    EXPECT_GT(cam->WorldToScreenPoint({0, 0, 1}).y, origin.y + 1);
}

// Size 4 means 8 units over 2000 pixels, or 250 pixels a unit, and the 1000 pixel width shows 4
// units. So y = 4 is the top edge at 2000, and x = -2, y = -4 is the corner (0, 0): screen y grows
// upwards.
TEST(Camera, OrthographicSizeIsHalfTheViewHeight) {
    World world;
    Screen::Of(world).SetSize(1000, 2000);
    GameObject* go = world.CreateGameObject("Camera");
    Camera* cam = go->AddComponent<Camera>();
    cam->projection = CameraProjection::Orthographic;
    cam->orthographicSize = 4;
    ExpectNear(cam->WorldToScreenPoint({0, 4, 3}), {500, 2000, 3});
    ExpectNear(cam->WorldToScreenPoint({-2, -4, 3}), {0, 0, 3});
    // Orthographic rays all run parallel to the view direction; the pixel shifts the origin
    // instead, here to the left edge at x = -2.
    Ray r = cam->ScreenPointToRay({0, 0});
    ExpectNear(r.direction, {0, 0, 1});
    EXPECT_NEAR(r.origin.x, -2, 1e-4f);
}

TEST(Camera, TargetTextureSetsThePixelSize) {
    World world;
    Screen::Of(world).SetSize(1080, 1920);
    Camera* cam = world.CreateGameObject("Camera")->AddComponent<Camera>();
    // The texture takes the place of the screen: the width is 256 instead of 1080, the aspect 256
    // / 128 = 2, and a point straight ahead lands at x = 128.
    cam->targetTexture = std::make_shared<RenderTexture>(256, 128);
    EXPECT_FLOAT_EQ(cam->pixelWidth(), 256);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 5}).x, 128, 1e-3f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::main(world), nullptr);
    GameObject* ui = world.CreateGameObject("UICamera");
    // Has no MainCamera tag, so neither its greater depth nor its being created first makes it the
    // main camera.
    ui->AddComponent<Camera>()->depth = 5;
    GameObject* a = world.CreateGameObject("A");
    a->tag = "MainCamera";
    Camera* first = a->AddComponent<Camera>();
    GameObject* b = world.CreateGameObject("B");
    b->tag = "MainCamera";
    Camera* second = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(world), second);
    b->SetActive(false);
    EXPECT_EQ(Camera::main(world), nullptr);
    // The choice is made anew from the current state: the first camera takes over again as soon as
    // it is enabled.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(world), first);
    world.Destroy(a);
    // The frame lets the destruction take effect before the lookup. B is still inactive, so no
    // tagged camera is left, and the list below holds the UI camera alone.
    world.Frame();
    EXPECT_EQ(Camera::main(world), nullptr);
    auto all = Camera::allCameras(world);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->gameObject().name, "UICamera");
}

// Two worlds keep their own screen and their own main camera, whichever of them ran last.
TEST(Camera, EachWorldHasItsOwnScreenAndMainCamera) {
    World small;
    World large;
    Screen::Of(small).SetSize(540, 960);
    Screen::Of(large).SetSize(1080, 1920);
    auto mainCamera = [](World& world) {
        GameObject* go = world.CreateGameObject("Main");
        go->tag = "MainCamera";
        return go->AddComponent<Camera>();
    };
    Camera* inSmall = mainCamera(small);
    Camera* inLarge = mainCamera(large);
    EXPECT_FLOAT_EQ(inSmall->pixelWidth(), 540);
    EXPECT_FLOAT_EQ(inLarge->pixelWidth(), 1080);
    // Runs each world last in turn, so state shared between worlds would show up as a wrong camera
    // in one of the rounds.
    for (World* last : {&small, &large}) {
        last->Frame();
        EXPECT_EQ(Camera::main(small), inSmall);
        EXPECT_EQ(Camera::main(large), inLarge);
        EXPECT_EQ(Camera::allCameras(small), std::vector<Camera*>{inSmall});
    }
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

// Half of 90 degrees has tangent 1, so at depth 3 the top edge is 3 up. Were the angle horizontal,
// the top edge would be 6 up and y = 3 would land at 1500 instead of 2000.
TEST(Camera, FieldOfViewIsVertical) {
    World world;
    Screen::Of(world).SetSize(1000, 2000);
    Camera* cam = world.CreateGameObject("Camera")->AddComponent<Camera>();
    cam->fieldOfView = 90;  // the top edge at depth d is d up
    Vector3 top = cam->WorldToScreenPoint({0, 3, 3});
    EXPECT_NEAR(top.y, 2000, 1e-2f);
    EXPECT_NEAR(top.x, 500, 1e-2f);
    Vector3 right = cam->WorldToScreenPoint({1.5f, 0, 3});  // aspect 0.5: the right edge is half as far
    EXPECT_NEAR(right.x, 1000, 1e-2f);
}

}  // namespace
}  // namespace nf
