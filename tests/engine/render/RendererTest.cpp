/*
 * Checks how renderers share, copy and override materials, how bounds follow the transform, which
 * components the render scene lists, how a line gives its points and how light tweens run and end.
 * MakeRenderer gives each object a cube and the same shared material, so a change made through one
 * renderer shows whether it reaches another. Tests of destroyed objects step the world's frames
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/LightTweens.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Ease.h"

namespace nf {
namespace {

class RendererFixture : public ::testing::Test {
protected:
    MeshRenderer* MakeRenderer(const std::string& name) {
        GameObject* go = world.CreateGameObject(name);
        // An edge of 2 gives half-extents of 1, which the bounds test multiplies by the scale.
        go->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Cube(2));
        MeshRenderer* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(shared);
        return r;
    }
    World world;
    std::shared_ptr<Material> shared = std::make_shared<Material>("Lit");
};

TEST_F(RendererFixture, MaterialMakesOneOwnCopySharedMaterialDoesNot) {
    MeshRenderer* a = MakeRenderer("A");
    MeshRenderer* b = MakeRenderer("B");
    // The first call copies the slot's material and puts the copy in the slot; later calls return
    // that copy. sharedMaterial returns whatever the slot holds, so writing through it reaches
    // each renderer that shares the material.
    auto own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own);  // the same copy from then on
    own->color = Color(1, 0, 0, 1);
    EXPECT_EQ(shared->color, Color::White());
    EXPECT_EQ(b->sharedMaterial(), shared);
    b->sharedMaterial()->color = Color(0, 1, 0, 1);
    EXPECT_EQ(shared->color, Color(0, 1, 0, 1));
    EXPECT_EQ(a->sharedMaterial(), own);  // a's slot now holds its copy
    // Assigning drops the copy: the next material() copies the new one.
    a->SetSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared);
    // The test still holds the old copy, so the new one cannot turn up at the same address by
    // chance.
    EXPECT_NE(a->material(), own);
}

TEST_F(RendererFixture, PropertyBlocksOverrideWithoutTouchingTheMaterial) {
    MeshRenderer* r = MakeRenderer("A");
    r->SetSharedMaterials({shared, std::make_shared<Material>("Unlit")});
    shared->mainTextureScale = {2, 2};
    auto tex = std::make_shared<Texture2D>(2, 2);
    auto slotTex = std::make_shared<Texture2D>(4, 4);

    // Scale sits in x and y, offset in z and w.
    EXPECT_EQ(r->ResolveMainTextureST(0), Vector4(2, 2, 0, 0));
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetTexture("_MainTex", tex);
    block.SetColor("_Color", Color(0, 0, 1, 1));
    r->SetPropertyBlock(block);
    MaterialPropertyBlock slot;
    slot.SetTexture("_MainTex", slotTex);
    // With an index the block covers one material slot, without one the whole renderer. A lookup
    // tries the slot's block, then the renderer's, then the material, property by property: slot 1
    // sets a texture but no colour, so its colour comes from the renderer's block.
    r->SetPropertyBlock(slot, 1);

    EXPECT_EQ(r->ResolveMainTexture(0), tex);
    EXPECT_EQ(r->ResolveMainTexture(1), slotTex);               // the slot's block wins
    EXPECT_EQ(r->ResolveColor(1), Color(0, 0, 1, 1));           // the renderer's block still applies
    // The block of slot 1 does not carry over to submesh 5, which gets the renderer's texture and
    // not slotTex.
    EXPECT_EQ(r->ResolveMainTexture(5), tex);                   // extra submeshes draw with the last slot
    EXPECT_EQ(shared->mainTexture, nullptr);
    EXPECT_EQ(r->sharedMaterial(), shared);
}

TEST_F(RendererFixture, BoundsFollowTheTransform) {
    MeshRenderer* r = MakeRenderer("A");
    r->transform().SetPosition({10, 0, 0});
    r->transform().SetLocalScale({2, 1, 1});
    Bounds b = r->bounds();
    EXPECT_EQ(b.center, Vector3(10, 0, 0));
    // Scale 2 doubles the half-extent along x only, from 1 to 2.
    EXPECT_EQ(b.extents, Vector3(2, 1, 1));
}

TEST_F(RendererFixture, RenderSceneListsEnabledComponentsOnActiveObjects) {
    MeshRenderer* a = MakeRenderer("A");
    MeshRenderer* b = MakeRenderer("B");
    GameObject* lineObject = world.CreateGameObject("Line");
    lineObject->AddComponent<LineRenderer>();
    Light* light = world.CreateGameObject("Sun")->AddComponent<Light>();
    RenderScene& scene = RenderScene::Of(world);
    EXPECT_EQ(scene.meshRenderers.items(), (std::vector<MeshRenderer*>{a, b}));
    EXPECT_EQ(scene.lineRenderers.size(), 1u);
    EXPECT_EQ(scene.lights.items(), (std::vector<Light*>{light}));

    // Either way out of the list is enough: an inactive object or a disabled component.
    a->gameObject().SetActive(false);
    b->SetEnabled(false);
    EXPECT_TRUE(scene.meshRenderers.empty());
    a->gameObject().SetActive(true);
    // Only a comes back, since b is still disabled.
    EXPECT_EQ(scene.meshRenderers.items(), (std::vector<MeshRenderer*>{a}));
    world.Destroy(&a->gameObject());
    world.Destroy(lineObject);
    world.Frame();
    EXPECT_TRUE(scene.meshRenderers.empty());
    EXPECT_TRUE(scene.lineRenderers.empty());
}

TEST(LineRenderer, LocalPointsAndLoopInWorldSpace) {
    World world;
    LineRenderer* line = world.CreateGameObject("Line")->AddComponent<LineRenderer>();
    line->transform().SetPosition({0, 5, 0});
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line->SetPosition(7, {9, 9, 9});  // ignored
    // Points count as world positions by default, so the object's offset of 5 is not added.
    EXPECT_EQ(line->WorldPositions().front(), Vector3(0, 0, 0));
    line->useWorldSpace = false;
    line->loop = true;
    auto pts = line->WorldPositions();
    // Three points plus the first one again to close the loop. Index 7 above did not make the list
    // grow.
    ASSERT_EQ(pts.size(), 4u);
    // The local point (1, 1, 0) moved by the object's (0, 5, 0).
    EXPECT_EQ(pts[2], Vector3(1, 6, 0));
    EXPECT_EQ(pts[3], pts[0]);
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

TEST(LightTweens, IntensityReachesItsEndAndDiesWithTheLight) {
    World world;
    Light* light = world.CreateGameObject("Sun")->AddComponent<Light>();
    light->intensity = 0.9f;
    // At 60 frames per second 0.3 seconds is 18 frames. After 9 the quadratic ease has covered a
    // quarter of the way, about 0.8, and 21 frames in all are past the end.
    LightTweens::Intensity(*light, 0.5f, 0.3f).SetEase(Ease::InQuad);
    for (int i = 0; i < 9; ++i) world.Frame();
    EXPECT_GT(light->intensity, 0.5f);
    EXPECT_LT(light->intensity, 0.9f);
    for (int i = 0; i < 12; ++i) world.Frame();
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);

    // The tween lasts a full second and only three frames follow, so if it is inactive at the end,
    // the light's destruction ended it and not its own completion.
    Tween fade = LightTweens::Color(*light, Color(1, 0, 0, 1), 1);
    world.Frame();
    EXPECT_TRUE(fade.IsActive());
    world.Destroy(&light->gameObject());
    world.Frame();
    world.Frame();
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace nf
