/*
 * Checks how a counter turns the alpha of a part's paint layer into a cleared ratio, and when it
 * agrees to measure. The fixture builds one painted part in a world with a fixed time step; tests
 * write alpha straight into the layer and then call HandlePaint themselves, as a paint
 * notification would. Between calls they step frames to land inside or outside the 0.3 s window
 * that limits measuring. The mesh area, which serves as the part's weight, is checked separately.
 */
#include <gtest/gtest.h>

#include <memory>

#include "collection/CounterA.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

namespace nf {
namespace {

// The corners (0,0,0), (1,0,0), (1,1,0), (0,1,0) as two triangles.
std::shared_ptr<Mesh> UnitQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Both triangles share the diagonal 0–2 and cover 0.5 each, so the quad's area is 1.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Leaves the colour channels as they were, so the cases differ in alpha alone.
void SetAlpha(RenderTexture& texture, uint8_t alpha) {
    for (Color32& texel : texture.pixelData()) texel.a = alpha;
    texture.MarkChanged();
}

// A raw part: a quad with a paint layer and a counter, in a world at 32 frames per second.
class CounterATest : public ::testing::Test {
protected:
    CounterATest() {
        part = world.CreateGameObject("Part");
        part->AddComponent<MeshFilter>()->SetSharedMesh(UnitQuad());
        part->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Lit"));
        paint = part->AddComponent<PaintableTexture>();
        paint->width = 64;
        paint->height = 64;
        EXPECT_TRUE(paint->Activate());
        // Added after the mesh filter, because the counter takes its area on creation and would
        // get 0 without a mesh.
        counter = part->AddComponent<CounterA>();
        // Ten frames are 0.3125 s, just over the 0.3 s window; with fewer, a test's first
        // HandlePaint would be dropped.
        Frames(10);  // past the first throttle window after engine time 0
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }
    // Clears `texels` texels of the layer (alpha 0).
    void Clear(int texels) {
        auto& pixels = paint->current()->pixelData();
        // Runs from the first texel on, so calls overlap instead of adding up: in the 64 × 64
        // layer, 64 * 16 clears a quarter, and 64 * 32 afterwards gives half. The count must not
        // exceed the layer's 4096 texels.
        for (int i = 0; i < texels; ++i) pixels[static_cast<std::size_t>(i)].a = 0;
        paint->current()->MarkChanged();
    }

    // 1/32 s has an exact binary value, so adding up frames brings no rounding into the window
    // checks.
    World world{std::make_unique<FixedStepClock>(1.0f / 32.0f)};
    GameObject* part = nullptr;
    PaintableTexture* paint = nullptr;
    CounterA* counter = nullptr;
};

TEST_F(CounterATest, AreaIsTheMeshSurfaceInItsOwnUnits) {
    EXPECT_FLOAT_EQ(CounterA::CalculateSurfaceArea(*UnitQuad()), 1.0f);
    part->transform().SetLocalScale({3, 3, 3});
    // Had the scale of 3 counted, the area would be 9.
    EXPECT_FLOAT_EQ(counter->area(), 1.0f) << "taken at creation, scale not applied";
    // Six faces of 2 × 2 make 24.
    EXPECT_NEAR(CounterA::CalculateSurfaceArea(*MeshPrimitives::Cube(2)), 24.0f, 1e-4f);
    GameObject* bare = world.CreateGameObject("Bare");
    EXPECT_EQ(bare->AddComponent<CounterA>()->area(), 0) << "no mesh filter: no weight";
}

TEST_F(CounterATest, TexelsBelowAlpha128CountAsCleared) {
    struct Case {
        uint8_t alpha;
        float cleared;
    };
    // 127 and 128 pin the threshold from both sides.
    for (const Case c : {Case{255, 0}, Case{128, 0}, Case{127, 1}, Case{0, 1}}) {
        RenderTexture texture(16, 16);
        SetAlpha(texture, c.alpha);
        EXPECT_EQ(CounterA::Calculate(texture), c.cleared) << "alpha " << int(c.alpha);
    }
}

TEST_F(CounterATest, ALargeLayerIsCountedAtAnEighthOfItsSize) {
    paint->width = 1024;
    paint->height = 1024;
    paint->Clear();
    // The loops below index rows of 1024 texels, so they must not run on a layer that kept its old
    // size of 64.
    ASSERT_EQ(paint->current()->width(), 1024);
    // One 8 × 8 block cleared: a single texel of the 128 × 128 copy.
    auto& pixels = paint->current()->pixelData();
    // The block starts at the origin and so lines up with the 8 to 1 reduction. It fills one texel
    // of the copy; off the grid it would be spread over several.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels[static_cast<std::size_t>(y) * 1024 + x].a = 0;
    counter->HandlePaint(*paint, false);
    EXPECT_FLOAT_EQ(counter->clearedRatio(), 1.0f / (128 * 128));
    EXPECT_EQ(counter->paintableTexture.Get(), paint) << "adopted from the first notification";
}

TEST_F(CounterATest, NotificationsWithinThreeTenthsOfASecondAreDropped) {
    Clear(64 * 16);
    counter->HandlePaint(*paint, false);
    EXPECT_FLOAT_EQ(counter->clearedRatio(), 0.25f);
    Clear(64 * 32);
    Frames(3);  // 0.09 s
    counter->HandlePaint(*paint, false);
    EXPECT_FLOAT_EQ(counter->clearedRatio(), 0.25f) << "inside the window: dropped";
    Frames(6);  // 0.28 s after the measurement
    counter->HandlePaint(*paint, false);
    EXPECT_FLOAT_EQ(counter->clearedRatio(), 0.25f);
    // Ten frames after the measurement. The dropped calls at frames 3 and 9 did not restart the
    // window, or this one would be dropped as well.
    Frames(1);  // 0.31 s
    counter->HandlePaint(*paint, false);
    EXPECT_FLOAT_EQ(counter->clearedRatio(), 0.5f) << "the strokes in between are measured now";
}

TEST_F(CounterATest, APreviewOrAnotherTextureMeasuresNothingButMovesTheWindow) {
    // Binds the counter to this layer and measures 0 while nothing is cleared yet.
    counter->HandlePaint(*paint, false);
    Clear(64 * 16);
    Frames(10);
    counter->HandlePaint(*paint, true);
    EXPECT_EQ(counter->clearedRatio(), 0) << "a preview stroke is not measured";
    // Fifteen frames after the first measurement but five after the preview, so the drop shows
    // that the preview moved the window.
    Frames(5);
    counter->HandlePaint(*paint, false);
    EXPECT_EQ(counter->clearedRatio(), 0) << "the preview restarted the window";

    GameObject* other = world.CreateGameObject("Other");
    other->AddComponent<MeshFilter>()->SetSharedMesh(UnitQuad());
    other->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Lit"));
    auto* otherPaint = other->AddComponent<PaintableTexture>();
    otherPaint->Activate();
    Frames(10);
    counter->HandlePaint(*otherPaint, false);
    EXPECT_EQ(counter->clearedRatio(), 0) << "a texture other than the bound one is ignored";
    // The foreign texture moved the window too: five frames later the bound layer is still
    // dropped, and ten frames later it is measured.
    Frames(5);
    counter->HandlePaint(*paint, false);
    EXPECT_EQ(counter->clearedRatio(), 0);
    Frames(5);
    counter->HandlePaint(*paint, false);
    EXPECT_FLOAT_EQ(counter->clearedRatio(), 0.25f);
}

TEST_F(CounterATest, AnInactiveLayerKeepsTheLastMeasurement) {
    GameObject* go = world.CreateGameObject("Unpainted");
    go->AddComponent<MeshFilter>()->SetSharedMesh(UnitQuad());
    go->AddComponent<MeshRenderer>();
    auto* idle = go->AddComponent<PaintableTexture>();
    auto* c = go->AddComponent<CounterA>();
    // Bound by hand, since no notification arrives here to do it. The layer is never activated, so
    // Calculate leaves the ratio at its initial 0.
    c->paintableTexture.Reset(idle);
    c->Calculate();
    EXPECT_EQ(c->clearedRatio(), 0);
    // The fixture's own counter and the one added here make two.
    EXPECT_TRUE(CounterA::Instances(world).size() >= 2u) << "enabled counters are listed";
}

}  // namespace
}  // namespace nf
