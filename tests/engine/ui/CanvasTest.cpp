/*
 * Checks how a canvas gets its scale, where its rectangles land on the screen and in the world,
 * and in which order canvases are drawn. The scaler tests call ComputeScaleFactor directly with
 * given sizes and need no world. The canvas tests build canvases and rectangles through the
 * UiFixture helpers and compare pixel rectangles, corners or canvas lists. Expected pixels follow
 * from a reference size of 1080 by 1920 units.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"

namespace nf::test {
namespace {

// One row of the scale table: the screen size and scaler settings, then the factor they should
// give. The name labels a failing row.
struct ScaleCase {
    const char* name;
    int width, height;
    UiScaleMode mode;
    ScreenMatchMode match;
    float matchWidthOrHeight;
    float expected;
};

TEST(CanvasScalerTest, ScaleFactorForScreenSizes) {
    // At 1080 by 2400 the width ratio is 1 and the height ratio is 2400 / 1920 = 1.25. Match 0
    // takes the width, 1 the height, and values beyond are clamped, so 7 acts as 1. Halfway is the
    // geometric mean, sqrt(1 * 1.25) = 1.118; the wide window's ratios 2 and 0.5 thus cancel to 1,
    // where a plain average would give 1.25. Expand takes the smaller ratio, Shrink the larger.
    const ScaleCase cases[] = {
        {"reference size", 1080, 1920, UiScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
        {"half size", 540, 960, UiScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
        {"QHD", 1440, 2560, UiScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 4.0f / 3},
        {"tall phone, match width", 1080, 2400, UiScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
        {"tall phone, match height", 1080, 2400, UiScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, 1.25f},
        {"tall phone, halfway (geometric)", 1080, 2400, UiScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.118034f},
        {"wide window, halfway", 2160, 960, UiScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1},
        {"expand keeps all visible", 1080, 2400, UiScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1},
        {"shrink fills", 1080, 2400, UiScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, 1.25f},
        {"match out of range is clamped", 1080, 2400, UiScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight, 7, 1.25f},
        {"constant pixel size", 1080, 2400, UiScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        // Set in every row, though just the constant pixel size row returns it; the other modes
        // must ignore it.
        scaler.scaleFactor = 2;
        EXPECT_NEAR(scaler.ComputeScaleFactor(Vector2(c.width, c.height)), c.expected, 1e-5f);
    }
}

TEST(CanvasScalerTest, DegenerateInputsNeverGiveZeroScale) {
    CanvasScaler scaler;
    // A reference width of 0 gives no usable ratio, so the factor falls back to 1.
    scaler.referenceResolution = Vector2(0, 1920);
    EXPECT_EQ(scaler.ComputeScaleFactor(Vector2(1080, 1920)), 1);
    scaler.uiScaleMode = UiScaleMode::ConstantPixelSize;
    // A factor of 0 would collapse the whole canvas, so it is replaced by 1 too.
    scaler.scaleFactor = 0;
    EXPECT_EQ(scaler.ComputeScaleFactor(Vector2(1080, 1920)), 1);
}

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, OverlayCoversTheScreenInReferenceUnits) {
    Canvas* canvas = MakeCanvas();
    // The screen changes after the canvas was made, and no frame runs before the checks, so scale
    // and size must already reflect the new screen when they are read.
    Screen::Of(*world).SetSize(540, 960);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->size(), Vector2(1080, 1920));
    RectTransform* topRight = MakeRect("TopRight", *canvas, Vector2(0), Vector2(100, 100), Vector2(1), Vector2(1), Vector2(1));
    // 100 units at scale 0.5 are 50 pixels, and the corner sits at (540, 960), so the rectangle
    // starts at 540 - 50 = 490 and 960 - 50 = 910.
    ExpectRectNear(topRight->screenRect(), {490, 910, 50, 50});
    // An overlay's world space is screen pixels.
    auto corners = topRight->GetWorldCorners();
    // Index 2 is the top right corner, which here coincides with the corner of the screen.
    EXPECT_NEAR(corners[2].x, 540, 0.01f);
    EXPECT_NEAR(corners[2].y, 960, 0.01f);
}

// Projects the world corners of a tilted element back through the camera and compares them with
// the screen corners the element reports itself. A twin on an overlay canvas then gives a second,
// camera-free reference for the same pixels.
TEST_F(CanvasTest, CameraCanvasStandsInFrontOfItsCameraAndMatchesTheScreenMapping) {
    for (CameraProjection projection : {CameraProjection::Perspective, CameraProjection::Orthographic}) {
        SCOPED_TRACE(projection == CameraProjection::Perspective ? "perspective" : "orthographic");
        GameObject* camGo = world->CreateGameObject("UiCamera");
        camGo->transform().SetLocalPosition(Vector3(3, 4, -20));
        // A moved and turned camera makes the test fail if the canvas ignores the camera's
        // position or rotation.
        camGo->transform().SetLocalEulerAngles(Vector3(0, 30, 0));
        auto* cam = camGo->AddComponent<Camera>();
        cam->projection = projection;
        Canvas* canvas = MakeCanvas("CameraCanvas");
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera.Reset(cam);
        canvas->planeDistance = 10;
        RectTransform* rt = MakeRect("Box", *canvas, Vector2(-200, 300), Vector2(160, 90));
        rt->transform().SetLocalEulerAngles(Vector3(0, 0, 20));

        Corners screen = rt->GetScreenCorners();
        auto world3 = rt->GetWorldCorners();
        for (std::size_t i = 0; i < 4; ++i) {
            Vector3 projected = cam->WorldToScreenPoint(world3[i]);
            EXPECT_NEAR(projected.x, screen[i].x, 0.05f);
            EXPECT_NEAR(projected.y, screen[i].y, 0.05f);
            // The depth equals planeDistance at all four corners, so the canvas plane is parallel
            // to the camera's view plane.
            EXPECT_NEAR(projected.z, 10, 1e-3f);
        }
        // Placed the same way on an overlay, the element covers the same pixels.
        Canvas* overlay = MakeCanvas("Overlay");
        RectTransform* twin = MakeRect("Twin", *overlay, Vector2(-200, 300), Vector2(160, 90));
        twin->transform().SetLocalEulerAngles(Vector3(0, 0, 20));
        Corners expected = twin->GetScreenCorners();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(screen[i].x, expected[i].x, 0.01f);
            EXPECT_NEAR(screen[i].y, expected[i].y, 0.01f);
        }
        // The second projection has to start without the canvases and camera of the first.
        world->DestroyImmediate(&overlay->gameObject());
        world->DestroyImmediate(&canvas->gameObject());
        world->DestroyImmediate(camGo);
    }
}

TEST_F(CanvasTest, CameraCanvasWithoutCameraIsAnOverlay) {
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    // The render mode asks for a camera but none is assigned, so the canvas is laid out as an
    // overlay.
    EXPECT_EQ(canvas->renderCamera(), nullptr);
    RectTransform* rt = MakeRect("Box", *canvas, Vector2(0), Vector2(100, 100));
    // The element is centred: 490 + 50 = 540 and 910 + 50 = 960, the middle of a 1080 by 1920
    // screen.
    ExpectRectNear(rt->screenRect(), {490, 910, 100, 100});
}

TEST_F(CanvasTest, DrawOrderCamerasByDepthThenSortingOrderOverlaysLastTiesInHierarchyOrder) {
    auto* nearCam = world->CreateGameObject("Near")->AddComponent<Camera>();
    nearCam->depth = 5;
    auto* farCam = world->CreateGameObject("Far")->AddComponent<Camera>();
    farCam->depth = 1;
    auto onCamera = [&](const char* name, Camera* cam, int order) {
        Canvas* c = MakeCanvas(name, order);
        c->renderMode = RenderMode::ScreenSpaceCamera;
        c->worldCamera.Reset(cam);
        return c;
    };
    // The canvases are created out of draw order, so the result has to come from sorting; this one
    // is made first and drawn last.
    Canvas* overlayHigh = MakeCanvas("OverlayHigh", 3);
    Canvas* nearLow = onCamera("NearLow", nearCam, -10);
    Canvas* overlayA = MakeCanvas("OverlayA", 0);
    Canvas* farHigh = onCamera("FarHigh", farCam, 50);
    Canvas* overlayB = MakeCanvas("OverlayB", 0);
    Canvas* nested = MakeCanvas("Nested", 100);
    // Once it has a parent canvas it is no longer a root, so its order of 100 gives it no place in
    // the list.
    nested->transform().SetParent(&overlayB->transform());
    Canvas* disabled = MakeCanvas("Disabled", 9);
    disabled->SetEnabled(false);

    // FarHigh precedes NearLow although its sorting order is 50 against -10, because camera depth
    // 1 against 5 decides first. OverlayA and OverlayB tie at 0 and keep their hierarchy order.
    // The disabled canvas is left out.
    std::vector<Canvas*> expected{farHigh, nearLow, overlayA, overlayB, overlayHigh};
    EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(*world), expected);
}

}  // namespace
}  // namespace nf::test
