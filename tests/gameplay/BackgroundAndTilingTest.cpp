/*
 * Checks how background surfaces adapt: a plane that widens with the screen's aspect, a script
 * that picks a picture for the collection being played, and a controller that tiles a texture in
 * proportion. Each test puts one of these components on an object, runs frames so that it acts,
 * and reads back the scale, property block or material. The shared material is kept at hand to
 * tell changes made for one renderer from changes to the common asset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/SessionManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "gameplay/BackGroundPlane.h"
#include "gameplay/DynamicBackgroundScript.h"
#include "gameplay/TextureTilingController.h"
#include "tests/gameplay/GameplayFixture.h"

namespace nf {
namespace {

class BackgroundTest : public test::GameplayTest {
protected:
    // Also stores the new surface's renderer in the fixture field, so a later call replaces what
    // the tests see there. The plane has side 10 before scaling, which the tiling numbers below
    // build on.
    GameObject* Surface(const Vector3& scale) {
        GameObject* surface = world().CreateGameObject("Surface");
        surface->transform().SetLocalScale(scale);
        surface->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Plane(10));
        renderer = surface->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        return surface;
    }
    std::shared_ptr<Material> shared = std::make_shared<Material>("Unlit");
    MeshRenderer* renderer = nullptr;
};

TEST_F(BackgroundTest, ThePlaneWidensWithTheScreensAspectAndFollowsAResize) {
    struct Case {
        int width, height;
        float scale;
    };
    // The factor is the screen's aspect divided by that of 1080 by 1920, which is 0.5625. For 1536
    // by 2048 it is 0.75 / 0.5625 = 4/3, and for 1920 by 1080 it is 256/81, about 3.16.
    for (const Case c : {Case{1080, 1920, 1}, {1536, 2048, 4.0f / 3.0f}, {540, 960, 1}, {1920, 1080, 256.0f / 81.0f}}) {
        Screen::Of(world()).SetSize(c.width, c.height);
        GameObject* plane = world().CreateGameObject("Plane");
        // Three different scales show that the width is multiplied from its own start value while
        // y and z stay as they were.
        plane->transform().SetLocalScale({2, 0.5f, 3});
        auto* background = plane->AddComponent<BackGroundPlane>();
        Frames(1);
        EXPECT_NEAR(background->scale, c.scale, 1e-5f) << c.width << "x" << c.height;
        EXPECT_NEAR(plane->transform().localScale().x, 2 * c.scale, 1e-5f);
        EXPECT_EQ(plane->transform().localScale().y, 0.5f);
        EXPECT_EQ(plane->transform().localScale().z, 3);
        world().Destroy(plane);
    }
    Screen::Of(world()).SetSize(1080, 1920);
    GameObject* plane = world().CreateGameObject("Plane");
    plane->AddComponent<BackGroundPlane>();
    Frames(1);
    // The first frame left the plane at factor 1, so 4/3 after the next one can come only from the
    // new size.
    Screen::Of(world()).SetSize(1536, 2048);  // the window is resized
    Frames(1);
    EXPECT_NEAR(plane->transform().localScale().x, 4.0f / 3.0f, 1e-5f);
}

TEST(DynamicBackgroundPicture, CollectionsCycleThroughSixPictures) {
    // Numbers wrap after six: 7 gives 1, 8 gives 2 and 12 gives 6. Collection 0 gives picture 0
    // instead of wrapping round to 6.
    const std::pair<int, int> cases[] = {{1, 1}, {6, 6}, {7, 1}, {8, 2}, {12, 6}, {13, 1}, {0, 0}};
    for (const auto& [collection, picture] : cases)
        EXPECT_EQ(DynamicBackgroundScript::PictureNumber(collection), picture) << "collection " << collection;
    EXPECT_EQ(DynamicBackgroundScript::PicturePath(2), "Background\\Background_test_2");
}

TEST_F(BackgroundTest, ThePlayingCollectionsPictureGoesIntoThePropertyBlock) {
    // Collection 8 maps to picture 2. It is set before the script gets its first frame.
    SessionManager::PlayingCollection = 8;
    Surface({1, 1, 1});
    auto* script = renderer->gameObject().AddComponent<DynamicBackgroundScript>();
    script->_renderer = Ref<Renderer>(renderer);
    Frames(1);
    // Loaded with a forward slash although PicturePath returns a backslash; both spellings have to
    // lead to the same texture object.
    const std::shared_ptr<Texture2D> second = Resources::Load<Texture2D>("Background/Background_test_2");
    ASSERT_NE(second, nullptr) << "the generated pictures are in the content";
    EXPECT_EQ(script->m_Texture, second);
    // The renderer resolves to the picture while its material has no texture, so the picture comes
    // from the property block and other users of the material are unaffected.
    EXPECT_EQ(renderer->ResolveMainTexture(0), second);
    EXPECT_EQ(renderer->sharedMaterial(), shared);
    EXPECT_EQ(shared->mainTexture, nullptr) << "the shared material is untouched";
    EXPECT_TRUE(Logged(LogLevel::Warning).empty());
}

TEST_F(BackgroundTest, AMissingPictureFallsBackToTheFirstWithAWarning) {
    SessionManager::PlayingCollection = 0;  // picture 0 does not exist
    Surface({1, 1, 1});
    auto* script = renderer->gameObject().AddComponent<DynamicBackgroundScript>();
    script->_renderer = Ref<Renderer>(renderer);
    Frames(1);
    EXPECT_EQ(script->m_Texture, Resources::Load<Texture2D>("Background/Background_test_1"));
    ASSERT_NE(script->m_Texture, nullptr);
    const std::vector<std::string> warnings = Logged(LogLevel::Warning);
    // The warning quotes the path that was tried first, with its backslash, not the fallback's
    // path.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "texture not found Background\\Background_test_0"), warnings.end());
    EXPECT_TRUE(Logged(LogLevel::Error).empty()) << "the fallback is the only report";
}

TEST_F(BackgroundTest, WithoutAnyPictureTheMaterialKeepsItsOwnTexture) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "nf-no-backgrounds";
    std::filesystem::create_directories(empty);
    // With an empty folder as the resource root the fallback picture is gone as well, so the
    // script has nothing to set.
    Resources::SetRoot(empty);
    Surface({1, 1, 1});
    auto* script = renderer->gameObject().AddComponent<DynamicBackgroundScript>();
    script->_renderer = Ref<Renderer>(renderer);
    Frames(1);
    EXPECT_EQ(script->m_Texture, nullptr);
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    // The block must not name a texture at all, or it would override the material's own.
    EXPECT_FALSE(block.HasTexture("_MainTex"));
    EXPECT_FALSE(Logged(LogLevel::Error).empty()) << "the missing first picture is an error";
}

TEST_F(BackgroundTest, TilingKeepsTheTexturesProportionsOnACopyOfTheMaterial) {
    GameObject* surface = Surface({2, 1, 1});
    auto* tiling = surface->AddComponent<TextureTilingController>();
    tiling->texture = std::make_shared<Texture2D>(64, 64);
    // The plane is 20 wide and 10 deep. A square texture repeats every 2 units in both directions,
    // giving 20 / 2 = 10 and 10 / 2 = 5.
    Frames(1);
    const std::shared_ptr<Material> own = renderer->sharedMaterial();
    ASSERT_NE(own, shared) << "a fresh copy";
    EXPECT_EQ(shared->mainTextureScale, Vector2(1, 1));
    EXPECT_NEAR(own->mainTextureScale.x, 10, 1e-5f);
    EXPECT_NEAR(own->mainTextureScale.y, 5, 1e-5f);
    EXPECT_FALSE(tiling->enabled()) << "in the running game it sets the tiling once";
    // Doubling the width would call for 20 repeats, but the disabled controller leaves its
    // material in place.
    surface->transform().SetLocalScale({4, 1, 1});
    Frames(1);
    EXPECT_EQ(renderer->sharedMaterial(), own);
}

TEST_F(BackgroundTest, TilingInGameFollowsScaleAndRepeatLengthChangesOnly) {
    GameObject* surface = Surface({1, 1, 1});
    auto* tiling = surface->AddComponent<TextureTilingController>();
    tiling->texture = std::make_shared<Texture2D>(128, 64);  // twice as wide as high
    tiling->updateInGame = true;
    Frames(1);
    const std::shared_ptr<Material> first = renderer->sharedMaterial();
    // A repeat is 2 units deep and, for this texture, 4 wide, so a width of 10 holds 2.5 of them.
    EXPECT_NEAR(first->mainTextureScale.x, 2.5f, 1e-5f);
    Frames(2);
    EXPECT_EQ(renderer->sharedMaterial(), first) << "nothing changed, nothing recomputed";
    // Now 30 wide and 20 deep: 30 / 4 = 7.5 and 20 / 2 = 10.
    surface->transform().SetLocalScale({3, 1, 2});
    Frames(1);
    EXPECT_NEAR(renderer->sharedMaterial()->mainTextureScale.x, 7.5f, 1e-5f);
    EXPECT_NEAR(renderer->sharedMaterial()->mainTextureScale.y, 10, 1e-5f);
    // A change of repeat length alone must also trigger the update: 20 / 4 = 5.
    tiling->textureToMeshZ = 4;
    Frames(1);
    EXPECT_NEAR(renderer->sharedMaterial()->mainTextureScale.y, 5, 1e-5f);
}

}  // namespace
}  // namespace nf
