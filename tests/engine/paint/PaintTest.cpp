#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PaintFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/IPaintHandler.h"
#include "engine/paint/SpherePainter.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace nf {
namespace {

constexpr float kPi = 3.14159265358979f;

// The surface point of MeshPrimitives::UvSphere(1) at texture coordinate (u, v), worked out from the
// sphere's mapping rather than from its triangles.
Vector3 SpherePoint(float u, float v) {
    // v runs from pole to pole and u once around: v = 0 gives (0, -1, 0), v = 1 gives (0, 1, 0),
    // and u = 0 with v = 0.5 gives (1, 0, 0).
    float theta = v * kPi, phi = u * 2 * kPi;
    return {std::sin(theta) * std::cos(phi), -std::cos(theta), std::sin(theta) * std::sin(phi)};
}

// A stroke tells which blocks of the layer it changed: every changed texel lies in one of them, and a
// renderer holding the version before the stroke uploads far less than the whole layer.
TEST_F(PaintFixture, AStrokeMarksTheBlocksItChangedForTheRenderer) {
    constexpr int kSize = 256;
    PaintableTexture* ball = Paintable("Ball", MeshPrimitives::UvSphere(1, 64, 32), kSize, kSize);
    SpherePainter* painter = world.CreateGameObject("Spray")->AddComponent<SpherePainter>();
    painter->radius = 0.3f;
    painter->blend = PaintBlend::LowerAlpha;
    ASSERT_TRUE(ball->Activate());
    const RenderTexture& layer = *ball->current();
    std::vector<TexelRect> regions;
    EXPECT_FALSE(layer.ChangedRegions(layer.version(), regions)) << "nothing uploaded yet: all of it";
    layer.ForgetChanges();
    const uint64_t uploaded = layer.version();
    const std::vector<Color32> before = layer.pixels();

    for (Vector2 uv : {Vector2(0.3f, 0.45f), Vector2(0.7f, 0.6f)}) {
        const Vector3 hit = SpherePoint(uv.x, uv.y);
        painter->HandleHit(hit, hit, false, 1);
    }
    ASSERT_NE(layer.version(), uploaded);
    ASSERT_TRUE(layer.ChangedRegions(uploaded, regions));
    ASSERT_FALSE(regions.empty());
    std::size_t area = 0;
    for (const TexelRect& r : regions) {
        EXPECT_EQ(r.x % Texture::kChangeBlock, 0);
        EXPECT_EQ(r.y % Texture::kChangeBlock, 0);
        area += static_cast<std::size_t>(r.width) * r.height;
    }
    EXPECT_LT(area, before.size() / 4);
    int changed = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (before[static_cast<std::size_t>(y) * kSize + x] == layer.Texel(x, y)) continue;
            ++changed;
            const bool inRegion = std::any_of(regions.begin(), regions.end(), [&](const TexelRect& r) {
                return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            });
            ASSERT_TRUE(inRegion) << x << "," << y;
        }
    EXPECT_GT(changed, 100);

    // Once told, the record starts over; a renderer with an older version uploads it all.
    layer.ForgetChanges();
    EXPECT_TRUE(layer.ChangedRegions(layer.version(), regions));
    EXPECT_TRUE(regions.empty());
    EXPECT_FALSE(layer.ChangedRegions(uploaded, regions));
    ball->Clear();
    EXPECT_FALSE(layer.ChangedRegions(layer.version(), regions)) << "starting over changes every texel";
}

// A hard eraser takes its opacity off every texel of its core, whole tiles in it included, fades to
// nothing at its radius, and counts the texels it took alpha from: not those it cleared before.
TEST_F(PaintFixture, AHardEraserTakesItsOpacityThroughoutItsCore) {
    constexpr int kSize = 128;
    PaintableTexture* board = Paintable("Board", MeshPrimitives::Plane(2), kSize, kSize);
    PaintBrush brush;
    brush.position = Vector3(0);
    brush.normal = Vector3(0, 1, 0);
    brush.radius = 0.9f;
    brush.hardness = 0.9f;
    brush.opacity = 0.5f;
    brush.blend = PaintBlend::LowerAlpha;
    const int lowered = board->Paint(brush);
    int inCore = 0, within = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The board spans 2 units across its texture.
            const float distance = glm::length(Vector2((x + 0.5f) / kSize - 0.5f, (y + 0.5f) / kSize - 0.5f)) * 2;
            const uint8_t a = Texel(*board, x, y).a;
            if (distance < brush.radius * brush.hardness * 0.98f) {
                ASSERT_EQ(a, 255 - 128) << x << "," << y;
                ++inCore;
            } else if (distance > brush.radius * 1.02f) {
                ASSERT_EQ(a, 255) << x << "," << y;
            }
            within += a != 255;
        }
    EXPECT_GT(inCore, 4 * SurfaceMap::kTileSize * SurfaceMap::kTileSize) << "whole tiles in the core";
    EXPECT_EQ(lowered, within);

    brush.opacity = 4;  // clears all but the rim, where it fades
    EXPECT_EQ(board->Paint(brush), within);
    EXPECT_EQ(Texel(*board, kSize / 2, kSize / 2).a, 0);
    EXPECT_LT(board->Paint(brush), within / 4) << "only the rim had alpha left to take";
}

TEST_F(PaintFixture, SpherePaintLowersAlphaOnlyWithinItsRadiusOnACurvedMesh) {
    constexpr int kSize = 256;
    PaintableTexture* ball = Paintable("Ball", MeshPrimitives::UvSphere(1, 64, 32), kSize, kSize);
    // Moving and turning the ball makes the test depend on its transform, since hits are given in
    // world space and the texels lie in mesh space.
    ball->transform().SetPosition({2, 1, 0});
    ball->transform().SetEulerAngles({0, 30, 20});
    SpherePainter* painter = world.CreateGameObject("Spray")->AddComponent<SpherePainter>();
    painter->radius = 0.35f;
    painter->blend = PaintBlend::LowerAlpha;

    // Aim at two places: the side of the ball and across the texture's u seam.
    for (Vector2 uv : {Vector2(0.3f, 0.45f), Vector2(0.0f, 0.6f)}) {
        Vector3 hit = ball->transform().TransformPoint(SpherePoint(uv.x, uv.y));
        // On a sphere the outward normal is the direction from the centre to the hit.
        painter->HandleHit(hit, glm::normalize(hit - ball->transform().position()), false, 1);
    }
    // Tessellation and the seam border put a texel at most this far from its true surface point.
    constexpr float kMargin = 0.05f;
    int lowered = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Vector3 p = ball->transform().TransformPoint(SpherePoint((x + 0.5f) / kSize, (y + 0.5f) / kSize));
            // The distance to the closer hit is measured through space, not across the texture, so
            // texels on both sides of the u seam count as near the second hit.
            float nearest = std::numeric_limits<float>::infinity();
            for (Vector2 uv : {Vector2(0.3f, 0.45f), Vector2(0.0f, 0.6f)})
                nearest = std::min(nearest, glm::length(p - ball->transform().TransformPoint(SpherePoint(uv.x, uv.y))));
            uint8_t a = Texel(*ball, x, y).a;
            // With a radius of 0.35, alpha must be 0 nearer than 0.30 and 255 beyond 0.40; the
            // band between is left unchecked.
            if (nearest < painter->radius - kMargin) {
                EXPECT_EQ(a, 0) << x << "," << y;
                ++lowered;
            } else if (nearest > painter->radius + kMargin) {
                ASSERT_EQ(a, 255) << x << "," << y;
            }
        }
    // Without this, a pose or mapping that put no texel inside the radius would pass the
    // zero-alpha check without testing anything.
    EXPECT_GT(lowered, 1000);
}

TEST_F(PaintFixture, SoftBrushFadesTowardsItsEdge) {
    PaintableTexture* board = Paintable("Board", MeshPrimitives::Plane(2), 64, 64, Color::Black());
    PaintBrush brush;
    brush.radius = 0.5f;
    brush.hardness = 0.5f;
    brush.color = Color(1, 0, 0, 1);
    EXPECT_GT(board->Paint(brush), 0);
    // Texel 32 is 1/64 of a unit from the centre; texel 45 is about 0.42 out (between 0.25 and 0.5).
    EXPECT_EQ(Texel(*board, 32, 32).r, 255);
    // Full strength ends at 0.25, half the radius, and the fade ends at 0.5. The wide range asks
    // only for a partial value here and does not fix the curve of the fade.
    uint8_t mid = Texel(*board, 45, 32).r;
    EXPECT_GT(mid, 20);
    EXPECT_LT(mid, 120);
    // Texel 50 has its centre at 50.5 / 32 - 1 = 0.58, outside the radius, so it keeps the
    // starting black.
    EXPECT_EQ(Texel(*board, 50, 32), (Color32{0, 0, 0, 255}));
}

TEST_F(PaintFixture, DecalPaintsTheFacingSurfaceAroundTheHitEvenAtPressureZero) {
    PaintableTexture* board = Paintable("Ground", MeshPrimitives::Plane(10), 200, 200);
    DecalPainter* decal = world.CreateGameObject("Edges")->AddComponent<DecalPainter>();
    decal->color = Color(0, 0, 1, 1);
    decal->radius = 0.25f;
    // The last argument is the pressure. At 0 the texels still come out fully blue, so pressure
    // does not weaken this painter as set up here.
    decal->HandleHit({1, 0, 1}, {0, 1, 0}, false, 0);
    // World (1, 0, 1) is texel (120, 120); 0.25 units are 5 texels.
    EXPECT_EQ(Texel(*board, 120, 120), (Color32{0, 0, 255, 255}));
    // Texel 124 has its centre at 124.5 / 20 - 5 = 1.225, within 0.25 of the hit; texel 126 is at
    // 1.325 and outside.
    EXPECT_EQ(Texel(*board, 124, 120), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Texel(*board, 126, 120), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Texel(*board, 80, 80), (Color32{255, 255, 255, 255}));

    // From below, the upward-facing board is not painted; out of depth range neither.
    decal->color = Color(1, 0, 0, 1);
    // World (-1, 0, -1) is texel (80, 80). This hit lies on the board and is refused for its
    // direction alone; the later one has the right direction but is 0.5 above with a depth of 0.1.
    decal->HandleHit({-1, 0, -1}, {0, -1, 0}, false, 1);
    decal->depth = 0.1f;
    decal->HandleHit({-1, 0.5f, -1}, {0, 1, 0}, false, 1);
    EXPECT_EQ(Texel(*board, 80, 80), (Color32{255, 255, 255, 255}));
}

TEST_F(PaintFixture, PressureCanScaleOpacityAndPreviewPaintsNothing) {
    PaintableTexture* board = Paintable("Board", MeshPrimitives::Plane(2), 16, 16, Color::Black());
    SpherePainter* painter = world.CreateGameObject("P")->AddComponent<SpherePainter>();
    // The board's corners are about 1.41 from its centre, so a radius of 2 reaches all of it and
    // distance cannot be why the preview leaves it black.
    painter->radius = 2;
    painter->HandleHit({0, 0, 0}, {0, 1, 0}, true, 1);
    EXPECT_EQ(Texel(*board, 8, 8), (Color32{0, 0, 0, 255}));
    painter->pressureScalesOpacity = true;
    painter->HandleHit({0, 0, 0}, {0, 1, 0}, false, 0.5f);
    // White over black at opacity 0.5 gives 127.5, stored as 128.
    EXPECT_EQ(Texel(*board, 8, 8).r, 128);
}

TEST_F(PaintFixture, PaintersSkipOtherLayersAndFarObjects) {
    PaintableTexture* near = Paintable("Near", MeshPrimitives::Plane(2), 16, 16, Color::Black());
    PaintableTexture* far = Paintable("Far", MeshPrimitives::Plane(2), 16, 16, Color::Black());
    far->transform().SetPosition({10, 0, 0});
    PaintableTexture* other = Paintable("Other", MeshPrimitives::Plane(2), 16, 16, Color::Black());
    other->gameObject().layer = 3;
    SpherePainter* painter = world.CreateGameObject("P")->AddComponent<SpherePainter>();
    painter->radius = 0.5f;
    // All bits but bit 3 are set, which shuts out layer 3 alone. Other lies in the same place as
    // Near, so only the mask keeps it black; Far is on an accepted layer and stays black by
    // distance.
    painter->layers = ~(1 << 3);
    painter->HandleHit({0, 0, 0}, {0, 1, 0}, false, 1);
    EXPECT_EQ(Texel(*near, 8, 8), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Texel(*far, 8, 8), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(Texel(*other, 8, 8), (Color32{0, 0, 0, 255}));
}

// Records the notifications it gets, in a log shared by the test.
class NotificationLog final : public Component, public IPaintHandler {
    NF_COMPONENT(NotificationLog)
public:
    // Points to a list owned by the test. It has to be set before the first paint, because
    // HandlePaint uses it without a check.
    std::vector<std::string>* log = nullptr;
    void HandlePaint(PaintableTexture& texture, bool preview) override {
        log->push_back(gameObject().name + (preview ? " preview " : " ") + texture.gameObject().name);
    }
};

TEST_F(PaintFixture, NotificationsReachThePaintedObjectAndItsAncestorsOnly) {
    std::vector<std::string> log;
    auto listen = [&](GameObject* go) { go->AddComponent<NotificationLog>()->log = &log; };
    GameObject* model = world.CreateGameObject("Model");
    GameObject* group = world.CreateGameObject("Group", &model->transform());
    PaintableTexture* part = Paintable("Part", MeshPrimitives::Plane(2), 16, 16, Color::White(), &group->transform());
    GameObject* sibling = world.CreateGameObject("Sibling", &group->transform());
    listen(model);
    listen(group);
    listen(&part->gameObject());
    listen(sibling);
    GameObject* muted = world.CreateGameObject("Muted", &model->transform());
    // Moving Group after the listeners are attached makes the chain Part, Group, Muted, Model, so
    // the result depends on the parents at the time of painting.
    group->transform().SetParent(&muted->transform());
    listen(muted);
    // A disabled listener gets no call, yet the notification still travels past it to Model.
    muted->GetComponent<NotificationLog>()->SetEnabled(false);

    SpherePainter* painter = world.CreateGameObject("P")->AddComponent<SpherePainter>();
    painter->HandleHit({0, 0, 0}, {0, 1, 0}, false, 1);
    painter->HandleHit({0, 0, 0}, {0, 1, 0}, true, 1);
    // The painted object hears first, then its ancestors from the nearest up. A preview is
    // announced in the same order.
    EXPECT_EQ(log, (std::vector<std::string>{"Part Part", "Group Part", "Model Part", "Part preview Part",
                                             "Group preview Part", "Model preview Part"}));
}

TEST_F(PaintFixture, ActivationStartsFromTheSlotTextureTintedAndSetsThePropertyBlock) {
    GameObject* go = world.CreateGameObject("Part");
    go->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Plane(1));
    auto material = std::make_shared<Material>("Lit");
    material->mainTexture = std::make_shared<Texture2D>(8, 4, Color(1, 1, 1, 1));
    MeshRenderer* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    PaintableTexture* p = go->AddComponent<PaintableTexture>();
    p->color = Color(1, 0.5f, 0, 1);
    EXPECT_FALSE(p->activated());
    world.Frame();  // Start
    ASSERT_TRUE(p->activated());
    EXPECT_EQ(p->current()->width(), 8);
    // White times the tint gives 255, 127.5 and 0, with the middle value stored as 128.
    EXPECT_EQ(p->current()->Texel(3, 3), (Color32{255, 128, 0, 255}));
    // The layer is set on the renderer's property block and overrides the material's texture for
    // this renderer only, so a shared material stays as it is and a material swap cannot lose the
    // layer.
    EXPECT_EQ(renderer->ResolveMainTexture(0), p->current());
    EXPECT_EQ(material->mainTexture->width(), 8);  // the material is untouched

    // A new source starts the layer over, at its size.
    p->SetTexture(std::make_shared<Texture2D>(2, 2, Color(0, 0, 1, 1)));
    EXPECT_EQ(p->current()->width(), 2);
    // The tint applies to the new source too: blue (0, 0, 1) times (1, 0.5, 0) leaves black.
    EXPECT_EQ(p->current()->Texel(1, 1), (Color32{0, 0, 0, 255}));
    // A material swap keeps the layer.
    renderer->SetSharedMaterial(std::make_shared<Material>("Unlit"));
    EXPECT_EQ(renderer->ResolveMainTexture(0), p->current());
}

TEST_F(PaintFixture, PaintingBeforeStartActivatesFirst) {
    GameObject* go = world.CreateGameObject("Ground");
    go->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Plane(1));
    go->AddComponent<MeshRenderer>();
    PaintableTexture* p = go->AddComponent<PaintableTexture>();
    p->width = p->height = 8;
    PaintBrush brush;
    brush.radius = 1;
    brush.color = Color(0, 1, 0, 1);
    // The corners of a plane of side 1 are about 0.71 from its centre, so a radius of 1 reaches
    // all 8 × 8 = 64 texels, the number Paint returns.
    EXPECT_EQ(p->Paint(brush), 64);
    EXPECT_TRUE(p->activated());
    world.Frame();  // Start must not start the layer over
    EXPECT_EQ(p->current()->Texel(0, 0), (Color32{0, 255, 0, 255}));
}

TEST_F(PaintFixture, WithoutARendererThereIsNothingToPaint) {
    GameObject* go = world.CreateGameObject("Bare");
    PaintableTexture* p = go->AddComponent<PaintableTexture>();
    uint64_t since = Log::NextIndex();
    EXPECT_FALSE(p->Activate());
    EXPECT_EQ(p->Paint(PaintBrush()), 0);
    auto lines = Log::LinesSince(since);
    ASSERT_FALSE(lines.empty());
    // Only the first line is compared, so it does not matter whether the Paint call logs a report
    // of its own.
    EXPECT_EQ(lines[0].text, "PaintableTexture on \"Bare\": no renderer to paint");
}

TEST_F(PaintFixture, UnusedTexelsCanStartCleared) {
    // One triangle covering the lower-right half of the texture.
    auto half = std::make_shared<Mesh>();
    half->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    // The texture coordinates repeat x and z, so the covered half is the one where u is greater
    // than v.
    half->SetUVs({{0, 0}, {1, 0}, {1, 1}});
    // In this order the edges (1, 0, 1) and (1, 0, 0) have the cross product (0, 1, 0), so the
    // triangle faces up.
    half->SetTriangles({0, 2, 1});
    GameObject* go = world.CreateGameObject("Half");
    go->AddComponent<MeshFilter>()->SetSharedMesh(half);
    go->AddComponent<MeshRenderer>();
    PaintableTexture* p = go->AddComponent<PaintableTexture>();
    p->width = p->height = 64;
    p->clearUnusedTexels = true;
    ASSERT_TRUE(p->Activate());
    EXPECT_EQ(p->current()->Texel(60, 3).a, 255);  // covered
    EXPECT_EQ(p->current()->Texel(3, 60).a, 0);    // far from the triangle
    EXPECT_EQ(p->current()->Texel(33, 31).a, 255);  // just over the diagonal: the seam border
}

TEST(SurfaceMap, CoversEveryTexelOfAFullQuadAtItsSurfacePosition) {
    auto plane = MeshPrimitives::Plane(4);
    SurfaceMap map(*plane, 40, 20);
    // The quad's coordinates fill the whole texture, so all 40 × 20 = 800 texels are covered. The
    // unequal sides would expose swapped axes.
    EXPECT_EQ(map.coveredTexelCount(), 800u);
    for (const auto& tile : map.tiles()) {
        ASSERT_TRUE(tile.built);
        // A tile owns one unbroken run of entries; TexelX and TexelY turn an entry's index back
        // into its texel.
        for (uint32_t i = tile.first; i < tile.first + tile.count; ++i) {
            int x = map.TexelX(tile, i), y = map.TexelY(tile, i);
            // Texel centres map evenly onto the plane's range of -2 to 2: x = 0 gives 0.5 / 40 × 4
            // - 2 = -1.95.
            Vector3 expected((x + 0.5f) / 40 * 4 - 2, 0, (y + 0.5f) / 20 * 4 - 2);
            Vector3 p = map.LocalPosition(tile, i);
            ASSERT_NEAR(glm::length(p - expected), 0, 1e-4f) << x << "," << y;
            ASSERT_NEAR(map.LocalNormal(i).y, 1, 0.01f);
        }
    }
    // Shared, and kept a while after the last holder lets go (the next level's board reuses it); a copy
    // of the mesh (a part's own instance) shares it too, and any change to what it is made of does not.
    const SurfaceMap* first = SurfaceMap::For(*plane, 40, 20).get();
    EXPECT_EQ(SurfaceMap::For(*plane, 40, 20).get(), first);
    EXPECT_EQ(SurfaceMap::For(Mesh(*plane), 40, 20).get(), first);
    EXPECT_NE(SurfaceMap::For(*plane, 40, 40).get(), first);
    std::vector<Vector2> uv = plane->uv();
    uv[0].x += 0.01f;
    plane->SetUVs(uv);
    EXPECT_NE(SurfaceMap::For(*plane, 40, 20).get(), first);
    // Taken after the coordinate change, so that the vertex change below is judged on its own.
    const SurfaceMap* moved = SurfaceMap::For(*plane, 40, 20).get();
    std::vector<Vector3> vertices = plane->vertices();
    vertices[1].y += 0.01f;
    plane->SetVertices(vertices);
    EXPECT_NE(SurfaceMap::For(*plane, 40, 20).get(), moved);
}

TEST_F(PaintFixture, StrokesBuildOnlyTheTilesTheyReachAndPaintAsAFullMapWould) {
    PaintableTexture* lazy = Paintable("Lazy", MeshPrimitives::UvSphere(1, 40, 20), 256, 256);
    PaintableTexture* full = Paintable("Full", MeshPrimitives::UvSphere(1, 40, 20), 256, 256);
    for (PaintableTexture* p : {lazy, full}) p->transform().SetEulerAngles({10, 70, 0});
    PaintBrush brush;
    brush.radius = 0.3f;
    brush.hardness = 0.3f;
    brush.color = Color(1, 0, 0, 1);
    const Vector3 dabs[] = {Vector3(0, 0, -1), Vector3(0.6f, 0.8f, 0), Vector3(0, -1, 0)};
    for (Vector3 p : dabs) {
        // The dabs are given in mesh space, where the sphere has radius 1, while a brush is placed
        // in world space.
        brush.position = lazy->transform().TransformPoint(p);
        EXPECT_GT(lazy->Paint(brush), 0);
    }
    // This count has to come before BuildAll, which fills in the map that both spheres share.
    std::size_t built = 0;
    for (const auto& tile : lazy->surfaceMap()->tiles()) built += tile.built;
    EXPECT_LT(built, lazy->surfaceMap()->tiles().size() / 3);
    // The two spheres share one map (the same geometry): built in full now, it paints the same.
    ASSERT_EQ(full->surfaceMap(), lazy->surfaceMap());
    full->surfaceMap()->BuildAll();
    for (Vector3 p : dabs) {
        brush.position = full->transform().TransformPoint(p);
        full->Paint(brush);
    }
    // The pixels must match exactly: whether a tile was built early or on demand may not change
    // any value.
    EXPECT_TRUE(lazy->current()->pixels() == full->current()->pixels());
}

TEST(SurfaceMap, MeshWithoutUvsHasNoTexels) {
    auto mesh = MeshPrimitives::Plane(1);
    // Without texture coordinates nothing links a texel to a place on the surface, so the map is
    // empty.
    mesh->SetUVs({});
    EXPECT_EQ(SurfaceMap(*mesh, 16, 16).coveredTexelCount(), 0u);
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

// A soft brush just off a unit sphere, facing out along `n` (normalised here).
PaintBrush BrushOver(const Vector3& n, float lift, float radius) {
    PaintBrush b;
    // `n` must not be zero, because normalising divides by its length.
    b.normal = glm::normalize(n);
    // `lift` counts from the sphere's centre, so 1.02 puts the brush 0.02 above the surface of a
    // unit sphere.
    b.position = b.normal * lift;
    b.radius = b.depth = radius;
    b.hardness = 0.3f;
    return b;
}

// Brushes of different colours, shapes and softness crossing each other, so that the order in which a
// texel sees them shows in its value.
std::vector<PaintBrush> CrossingBrushes() {
    std::vector<PaintBrush> brushes;
    const Color colours[] = {Color(1, 0, 0, 0.6f), Color(0, 1, 0, 0.5f), Color(0, 0, 1, 0.7f), Color(1, 1, 0, 0.4f)};
    for (int i = 0; i < 12; ++i) {
        // Steps of 0.5 radians move the brush about 0.5 around the sphere, so neighbours of radius
        // 0.45 can reach into each other. Twelve brushes span 5.5 radians, most of a full turn.
        const float a = i * 0.5f;
        PaintBrush b = BrushOver(Vector3(std::cos(a), 0.4f * std::sin(i * 1.7f), std::sin(a)), 1.02f, 0.45f);
        b.opacity = 0.8f;
        b.color = colours[i % 4];
        // The colour, shape and blend cycles have lengths 4, 3 and 5, so the mixture keeps
        // changing. Decals fall on i = 2, 5, 8 and 11 and lowering on i = 4 and 9, so no brush
        // here is both.
        b.shape = i % 3 == 2 ? PaintBrush::Shape::Decal : PaintBrush::Shape::Sphere;
        b.blend = i % 5 == 4 ? PaintBlend::LowerAlpha : PaintBlend::AlphaBlend;
        brushes.push_back(b);
    }
    return brushes;
}

// Runs of overlapping erasers, strong enough to clear texels (one far past full strength), broken by
// a paint dab and a decal eraser, so that summed lowering shows wherever it differs from dab by dab.
std::vector<PaintBrush> ErasingBrushes() {
    std::vector<PaintBrush> brushes;
    for (int i = 0; i < 14; ++i) {
        // The step is about a third of the radius 0.35, so a texel can lie under several erasers
        // in a row.
        const float a = i * 0.12f;
        PaintBrush b = BrushOver(Vector3(std::cos(a), 0.3f * std::sin(i * 0.9f), std::sin(a)), 1.01f, 0.35f);
        // At 0.45 a single dab cannot clear an opaque texel, so overlaps matter. The 40 at i = 3
        // would carry a large surplus into later dabs if lowering were summed without a limit.
        b.opacity = i == 3 ? 40.0f : 0.45f;
        b.color = Color(0.2f, 0.4f, 0.9f, 0.9f);
        // The paint dab at i = 6 and the decal at i = 10 split the spherical erasers into runs 0
        // to 5, 7 to 9 and 11 to 13.
        b.blend = i == 6 ? PaintBlend::AlphaBlend : PaintBlend::LowerAlpha;
        b.shape = i == 10 ? PaintBrush::Shape::Decal : PaintBrush::Shape::Sphere;
        brushes.push_back(b);
    }
    return brushes;
}

// The erasers alone, twice over, the second time hard (with a core of full strength that whole tiles
// fit in): a stroke that only takes alpha away, over texels it has cleared.
std::vector<PaintBrush> OnlyErasingBrushes() {
    std::vector<PaintBrush> brushes;
    for (const float hardness : {0.3f, 0.95f})
        for (PaintBrush b : ErasingBrushes())
            if (b.blend == PaintBlend::LowerAlpha && b.shape == PaintBrush::Shape::Sphere) {
                b.hardness = hardness;
                brushes.push_back(b);
            }
    return brushes;
}

TEST_F(PaintFixture, AStrokePaintsTheSamePixelsAsItsDabsOneByOne) {
    for (const auto& brushes : {CrossingBrushes(), ErasingBrushes(), OnlyErasingBrushes()})
        for (const bool rotated : {false, true}) {
            PaintableTexture* byDab = Paintable("ByDab", MeshPrimitives::UvSphere(1, 48, 24), 256, 256);
            PaintableTexture* byStroke = Paintable("ByStroke", MeshPrimitives::UvSphere(1, 48, 24), 256, 256);
            for (PaintableTexture* p : {byDab, byStroke})
                if (rotated) {
                    p->transform().SetEulerAngles({10, 40, 0});
                    p->transform().SetLocalScale({1, 0.8f, 1.2f});  // not a similarity: no ball test
                }
            int changedByDab = 0;
            for (const PaintBrush& b : brushes) changedByDab += byDab->Paint(b);
            EXPECT_EQ(byStroke->PaintStroke(brushes), changedByDab);
            EXPECT_GT(changedByDab, 5000);
            ASSERT_EQ(byStroke->current()->pixels(), byDab->current()->pixels()) << "rotated " << rotated;
            world.DestroyImmediate(&byDab->gameObject());
            world.DestroyImmediate(&byStroke->gameObject());
        }
}

TEST_F(PaintFixture, AStrokeThroughAPainterNotifiesEachTextureOnceAndPaintsAsItsHits) {
    std::vector<std::string> log;
    GameObject* model = world.CreateGameObject("Model");
    model->AddComponent<NotificationLog>()->log = &log;
    PaintableTexture* body = Paintable("Body", MeshPrimitives::UvSphere(1, 32, 16), 128, 128, Color::White(), &model->transform());
    PaintableTexture* wing = Paintable("Wing", MeshPrimitives::Cube(1), 64, 64, Color::White(), &model->transform());
    wing->transform().SetLocalPosition({1.4f, 0, 0});
    PaintableTexture* twin = Paintable("Twin", MeshPrimitives::UvSphere(1, 32, 16), 128, 128);
    // Twin waits 10 units away, beyond the reach of the stroke, so its layer is still unpainted
    // when the single hits begin.
    twin->transform().SetPosition({0, 0, 10});
    SpherePainter* painter = world.CreateGameObject("Spray")->AddComponent<SpherePainter>();
    painter->radius = 0.3f;
    painter->hardness = 0.5f;
    painter->color = Color(1, 0, 0, 0.5f);
    std::vector<SurfaceHit> stroke;
    for (int i = 0; i < 8; ++i) {
        const Vector3 n = glm::normalize(Vector3(1, 0.1f * i, 0.2f * i));
        // The hits drift from 1.0 to 1.35 from the centre. With a radius of 0.3 the last one no
        // longer touches the body, so the stroke also holds a hit that changes nothing there.
        stroke.push_back({n * (1 + 0.05f * i), n});
    }
    painter->HandleStroke(stroke, false, 1);
    // Eight hits give one line for each texture. Twin is not under Model, so painting it would
    // leave no line here.
    EXPECT_EQ(log, (std::vector<std::string>{"Model Body", "Model Wing"}));
    // The same hits one by one on the twin, moved where the body was.
    twin->transform().SetPosition({0, 0, 0});
    // The body has to leave as Twin takes its place, or the single hits would paint it a second
    // time and spoil the comparison.
    body->transform().SetPosition({0, 0, 10});
    for (const SurfaceHit& hit : stroke) painter->HandleHit(hit.position, hit.normal, false, 1);
    EXPECT_EQ(twin->current()->pixels(), body->current()->pixels());
}

}  // namespace
}  // namespace nf
