// PaintObject's drag stepping and hits on its own (a camera facing a wall, a recording hit handler), and
// the spray can's placement table.
#include <gtest/gtest.h>

#include "collection/PaintObject.h"
#include "collection/ShowCollectionController.h"
#include "engine/host/EngineHost.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/IHitHandler.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace nf {
namespace {

// Stands in for a real brush and keeps what PaintObject delivers, so the tests can check positions
// and grouping. It is a component because the tests place it on the painter's children and expect
// it to be found there.
class RecordingHitHandler final : public Component, public IHitHandler {
    NF_COMPONENT(RecordingHitHandler)
public:
    void HandleHit(const Vector3& position, const Vector3&, bool preview, float) override {
        hits.push_back(position);
        // The tests here paint for real, so a hit marked as a preview fails the test from inside
        // the handler.
        EXPECT_FALSE(preview);
    }
    // Notes the size of the stroke, then passes it to the base version. Only HandleHit fills
    // `hits`, so without the base call a stroke would be counted while its positions went missing.
    void HandleStroke(std::span<const SurfaceHit> stroke, bool preview, float pressure) override {
        strokes.push_back(stroke.size());
        IHitHandler::HandleStroke(stroke, preview, pressure);
    }
    std::vector<Vector3> hits;
    std::vector<std::size_t> strokes;  // hits per stroke
};
// Runs during static initialization, so the component type is registered before the first SetUp
// adds one.
const bool kRegistered = ComponentRegistry::Register<RecordingHitHandler>();

// An orthographic camera looking along +z at a wall, so a screen pixel maps to a wall point one to one.
class PaintObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        EngineHostSettings settings;
        settings.screenWidth = 1000;
        settings.screenHeight = 1000;
        m_Host = std::make_unique<EngineHost>(std::move(settings));
        GameObject& cam = *world().CreateGameObject("Camera");
        cam.tag = "MainCamera";
        Camera& camera = *cam.AddComponent<Camera>();
        camera.projection = CameraProjection::Orthographic;
        // The size is half the view's height, so 1000 units fill the 1000 pixel screen and one
        // pixel is one unit. With the camera at (500, 500) the lower left pixel falls on world (0,
        // 0), and a touch at (300, 400) hits the wall at x 300, y 400.
        camera.orthographicSize = 500;
        cam.transform().SetPosition({500, 500, -10});
        GameObject& wall = *world().CreateGameObject("Wall");
        // Centred on the origin, the wall reaches from -2500 to 2500 on both axes and so lies
        // behind the whole screen, which covers 0 to 1000.
        wall.AddComponent<BoxCollider>()->size = Vector3(5000, 5000, 1);
        GameObject& painter = *world().CreateGameObject("Painter");
        paint = painter.AddComponent<PaintObject>();
        // With no padding a hit lands right at the touch position, which is what the tests compare
        // against.
        paint->fingerPadding = {0, 0};
        GameObject& brush = *world().CreateGameObject("Brush", &painter.transform());
        handler = brush.AddComponent<RecordingHitHandler>();
        // One frame passes before a test injects its first touch, so the new components have been
        // through a frame by then.
        Frames(1);
    }
    World& world() { return m_Host->world(); }
    Input& input() { return m_Host->input(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_Host->Frame();
    }
    std::vector<float> HitXs() const {
        std::vector<float> xs;
        for (const Vector3& p : handler->hits) xs.push_back(p.x);
        return xs;
    }

    std::unique_ptr<EngineHost> m_Host;
    PaintObject* paint = nullptr;
    RecordingHitHandler* handler = nullptr;
};

TEST_F(PaintObjectTest, ATapPaintsOnceAndAStillFingerNothingMore) {
    input().InjectTouch(0, TouchPhase::Began, {300, 400});
    // The touch is never ended, so the finger rests in place for all five frames. The first frame
    // gives the one hit and the other four must add none.
    Frames(5);
    ASSERT_EQ(handler->hits.size(), 1u);
    EXPECT_NEAR(handler->hits[0].x, 300, 0.01f);
    EXPECT_NEAR(handler->hits[0].y, 400, 0.01f);
}

TEST_F(PaintObjectTest, ADragPaintsEveryDragStepAndSmallMovesAddUp) {
    input().InjectTouch(0, TouchPhase::Began, {100, 500});
    Frames(1);
    // Drops the touch-down hit at 100, so that the counts below hold drag hits only.
    handler->hits.clear();

    input().InjectTouch(0, TouchPhase::Moved, {123, 500});
    Frames(1);
    const std::vector<float> xs = HitXs();
    ASSERT_EQ(xs.size(), 4u) << "23 pixels with a step of 5";
    EXPECT_EQ(handler->strokes.back(), 4u) << "the frame's hits go as one stroke";
    // The step count is rounded down, 23 / 5 = 4, and the distance is then shared out evenly: 23 /
    // 4 = 5.75. The hits fall at 105.75, 111.5, 117.25 and 123, so the last one lies exactly under
    // the finger and becomes the link's last point.
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 100 + 5.75f * static_cast<float>(i + 1), 0.01f);
    ASSERT_EQ(paint->links.size(), 1u);
    EXPECT_EQ(paint->links[0].LastPoint, Vector2(123, 500));

    handler->hits.clear();
    // The last point stays at 123 as long as the distance is short of a step: 127 is 4 pixels away
    // and gives no step, 129 is 6 away and gives one. Were the point moved every frame, the second
    // move would measure 2 pixels and a slow drag would never paint.
    input().InjectTouch(0, TouchPhase::Moved, {127, 500});
    Frames(1);
    EXPECT_TRUE(handler->hits.empty()) << "4 pixels paint nothing";
    EXPECT_EQ(paint->links[0].LastPoint, Vector2(123, 500));
    input().InjectTouch(0, TouchPhase::Moved, {129, 500});
    Frames(1);
    ASSERT_EQ(handler->hits.size(), 1u) << "measured from the old point: 6 pixels";
    EXPECT_NEAR(handler->hits[0].x, 129, 0.01f);
}

TEST_F(PaintObjectTest, AFingerThatStartedOverTheInterfaceIsIgnoredForTheWholeTouch) {
    GameObject& canvas = *world().CreateGameObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& button = *world().CreateGameObject("Button", &canvas.transform());
    RectTransform& rect = *button.AddComponent<RectTransform>();
    // Anchors and pivot at zero put the 200 by 200 button in the lower left corner. The touch
    // starts inside it at (50, 50) and ends well outside at (600, 600), where the wall would take
    // paint if only the current position counted.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({200, 200});
    button.AddComponent<Image>()->raycastTarget = true;
    Frames(1);

    input().InjectTouch(0, TouchPhase::Began, {50, 50});
    Frames(1);
    input().InjectTouch(0, TouchPhase::Moved, {600, 600});
    Frames(1);
    EXPECT_TRUE(handler->hits.empty());
}

TEST_F(PaintObjectTest, NoStepMeansOnlyTheTouchDownPaints) {
    // A zero step switches drag painting off. CalculateSteps answers 0 for a move of 300 pixels,
    // so the single hit is the one from the touch-down.
    paint->dragStep = 0;
    input().InjectTouch(0, TouchPhase::Began, {100, 100});
    Frames(1);
    input().InjectTouch(0, TouchPhase::Moved, {400, 100});
    Frames(1);
    EXPECT_EQ(HitXs().size(), 1u);
    EXPECT_EQ(paint->CalculateSteps({300, 0}), 0);
}

// The handler list is kept between strokes: handlers that come, go or switch off later are seen.
TEST_F(PaintObjectTest, HandlersAddedRemovedOrSwitchedLaterAreSeenByTheNextStroke) {
    // The release gets a frame of its own, so each tap is a finished stroke and the next one
    // begins anew.
    auto tap = [&](Vector2 at) {
        input().InjectTouch(0, TouchPhase::Began, at);
        Frames(1);
        input().InjectTouch(0, TouchPhase::Ended, at);
        Frames(1);
    };
    tap({100, 100});
    ASSERT_EQ(handler->hits.size(), 1u);

    GameObject& later = *world().CreateGameObject("Later", &paint->transform());
    RecordingHitHandler* added = later.AddComponent<RecordingHitHandler>();
    RecordingHitHandler* beside = handler->gameObject().AddComponent<RecordingHitHandler>();
    tap({200, 100});
    EXPECT_EQ(handler->hits.size(), 2u);
    EXPECT_EQ(added->hits.size(), 1u) << "a handler on a child placed after the first stroke";
    EXPECT_EQ(beside->hits.size(), 1u) << "a handler added to an object already listed";

    // The handlers leave in two ways. Switching the object off keeps `added` alive, so its count
    // can still be read, while `beside` is destroyed at once and its pointer must not be used
    // after this.
    later.SetActive(false);
    world().DestroyImmediate(beside);
    tap({300, 100});
    EXPECT_EQ(handler->hits.size(), 3u);
    EXPECT_EQ(added->hits.size(), 1u) << "switched off with its object";

    later.SetActive(true);
    tap({400, 100});
    // Of the four taps it took part in the second and the fourth; the third passed while its
    // object was off.
    EXPECT_EQ(added->hits.size(), 2u) << "back on";
    EXPECT_EQ(handler->hits.size(), 4u);
}

TEST_F(PaintObjectTest, FramesWithoutAFingerBuildThePaintLayersSurfaceMapsAhead) {
    // Makes a paintable plane on the given object layer. `size` is both the width and the height
    // of its texture and so decides how many tiles its surface map has.
    auto layer = [&](const std::string& name, int objectLayer, int size) {
        GameObject& part = *world().CreateGameObject(name);
        part.layer = objectLayer;
        part.AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Plane(2));
        part.AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Lit"));
        PaintableTexture* texture = part.AddComponent<PaintableTexture>();
        texture->width = texture->height = size;
        return texture;
    };
    PaintableTexture* part = layer("Part", 0, 128);  // 8 × 8 tiles
    // Another size, so not the same map as the part's.
    PaintableTexture* elsewhere = layer("Elsewhere", Physics::kIgnoreRaycastLayer, 64);
    // Adds up the tiles' built flags, which gives the number of finished tiles.
    auto built = [](PaintableTexture* texture) {
        std::size_t n = 0;
        for (const SurfaceMap::Tile& tile : texture->surfaceMap()->tiles()) n += tile.built;
        return n;
    };
    // No frame may run between making the parts and this touch, because a frame without a finger
    // would already build tiles and spoil the zero below.
    input().InjectTouch(0, TouchPhase::Began, {100, 100});
    Frames(2);
    EXPECT_EQ(built(part), 0u) << "nothing while a finger is down";

    input().InjectTouch(0, TouchPhase::Ended, {100, 100});
    Frames(1);
    EXPECT_GT(built(part), 0u);
    EXPECT_LE(built(part), PaintObject::kSurfaceTilesPerIdleFrame) << "a frame's share at most";
    // The release frame and these five make six frames without a finger. All 64 tiles must be done
    // by then, which takes a share of at least 11 tiles a frame, as 6 × 10 would leave 4 over.
    Frames(5);
    EXPECT_EQ(built(part), 64u);
    EXPECT_EQ(built(elsewhere), 0u) << "a layer the object does not paint";
}

struct CanHeightCase {
    float aimShare;  // the aim point's height, as a share of the screen height
    float height;    // the can's camera-space y
};

// The expected heights lie on the line y = 25 × share - 11.5 up to a share of 0.6, where it
// reaches 3.5, and stay there above it. A share of 0.4 gives 10 - 11.5 = -1.5. Towards the bottom
// nothing holds the can back: a share of 0 gives -11.5.
TEST(SprayCanPlacement, FollowsTheAimPointsHeightWithinItsBox) {
    const Vector3 range{6, 5, 0};
    for (const CanHeightCase c : {CanHeightCase{0.9f, 3.5f}, CanHeightCase{0.6f, 3.5f}, CanHeightCase{0.4f, -1.5f},
                                  CanHeightCase{0.3f, -4.0f}, CanHeightCase{0.0f, -11.5f}}) {
        const Vector3 p = HubPaintPhase::SprayCanLocalPoint({540, c.aimShare * 1920, 0}, 1080, 1920, range, 5);
        EXPECT_NEAR(p.y, c.height, 1e-4f) << "aim at " << c.aimShare;
        EXPECT_NEAR(p.x, 0, 1e-4f);
        EXPECT_EQ(p.z, 5);
    }
    // Sideways the can moves around the middle of the screen: an aim at x 540 of 1080 gives 0, and
    // the right edge gives half the range, 6 / 2 = 3.
    EXPECT_NEAR(HubPaintPhase::SprayCanLocalPoint({1080, 960, 0}, 1080, 1920, range, 5).x, 3, 1e-4f);
}

}  // namespace
}  // namespace nf
