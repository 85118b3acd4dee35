/*
 * Loads textures, materials and meshes from disk and checks the results, the error texts and how
 * templates hand such assets to render components. The fixture writes small good and broken files
 * into a temporary content root and points Resources at it, and the tests then load by relative
 * path. The define makes the stb header emit its function bodies here, so just one source file of
 * a program may have it.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/template/Instantiate.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace nf {
namespace {

namespace fs = std::filesystem;

// A content root with a 2 × 2 PNG whose top-left texel is red (image rows run top first).
class RenderAssets : public ::testing::Test {
protected:
    // The folder is wiped first so that leftovers of an aborted run cannot count. The cache is
    // cleared because an asset loaded earlier under the same path would be returned in place of
    // the new file.
    void SetUp() override {
        m_Root = fs::path(::testing::TempDir()) / "nf_render_assets";
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "Textures");
        fs::create_directories(m_Root / "Materials");
        fs::create_directories(m_Root / "Meshes");
        // Four RGBA texels, top row first: red, green, then blue and a half-transparent white.
        const unsigned char rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
        // The last argument is the row stride in bytes: 2 texels of 4 channels make 8.
        stbi_write_png((m_Root / "Textures/Check.png").string().c_str(), 2, 2, 4, rgba, 8);
        std::ofstream(m_Root / "Textures/Broken.png") << "not a png";
        // Inside the raw string the JSON escape yields a single backslash, so this material names
        // its texture with a Windows separator.
        std::ofstream(m_Root / "Materials/Wood.json")
            << R"({"shader":"Unlit","color":[1,0.5,0.25,1],"mainTexture":"Textures\\Check.png","tiling":[2,3],
                  "transparent":true,"floats":{"_Glossiness":0.25}})";
        std::ofstream(m_Root / "Materials/Bad.json") << R"({"colour":[1,1,1,1]})";
        std::ofstream(m_Root / "Materials/MissingTexture.json") << R"({"mainTexture":"Textures/None.png"})";
        std::ofstream(m_Root / "Meshes/Tri.json") << R"({"vertices":[0,0,0,0,1,0,1,0,0],"triangles":[0,1,2]})";
        Resources::SetRoot(m_Root);
        Resources::ClearCache();
    }
    void TearDown() override {
        Resources::ClearCache();
        fs::remove_all(m_Root);
    }
    fs::path m_Root;
};

TEST_F(RenderAssets, PngLoadsWithTheBottomRowFirst) {
    auto tex = Resources::Load<Texture2D>("Textures/Check.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 2);
    // Texture rows count from the bottom, so image row 0 of 2 lands at y = 1 and the white
    // bottom-right texel at (1, 0).
    EXPECT_EQ(tex->GetPixel32(0, 1), (Color32{255, 0, 0, 255}));  // top-left of the image
    EXPECT_EQ(tex->GetPixel32(1, 0), (Color32{255, 255, 255, 128}));
    EXPECT_EQ(Resources::Load<Texture2D>("Textures/Check.png"), tex);  // cached
}

TEST_F(RenderAssets, UnreadableFilesGiveAnError) {
    std::string error;
    EXPECT_EQ(Resources::Load<Texture2D>("Textures/Broken.png", &error), nullptr);
    EXPECT_NE(error.find("cannot decode image"), std::string::npos) << error;
    EXPECT_EQ(Resources::Load<Material>("Materials/Bad", &error), nullptr);
    EXPECT_NE(error.find("colour: unknown key"), std::string::npos) << error;
    // A texture that cannot be loaded fails the whole material, and the error names the key that
    // asked for it.
    EXPECT_EQ(Resources::Load<Material>("Materials/MissingTexture", &error), nullptr);
    EXPECT_NE(error.find("mainTexture"), std::string::npos) << error;
}

TEST_F(RenderAssets, MaterialReadsItsPropertiesAndTexture) {
    auto m = Resources::Load<Material>("Materials/Wood");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader, "Unlit");
    EXPECT_EQ(m->color, Color(1, 0.5f, 0.25f, 1));
    // Equal pointers show that the backslash path in the file and the forward-slash path here lead
    // to one cached texture.
    EXPECT_EQ(m->mainTexture, Resources::Load<Texture2D>("Textures/Check.png"));
    EXPECT_EQ(m->mainTextureScale, Vector2(2, 3));
    EXPECT_TRUE(m->transparent);
    // The file sets no queue; being transparent is what moves the material to the transparent one.
    EXPECT_EQ(m->renderQueue, Material::kTransparentQueue);
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(m->resourcePath, "Materials/Wood");
    // A copy is independent of the cached asset: recolouring it leaves the original alone, and it
    // carries no resource path, as it no longer stands for the file.
    Material copy(*m);
    copy.SetColor("_Color", Color::Black());
    EXPECT_EQ(m->color, Color(1, 0.5f, 0.25f, 1));
    EXPECT_TRUE(copy.resourcePath.empty());
}

TEST_F(RenderAssets, MeshLoadsFromJson) {
    auto mesh = Resources::Load<Mesh>("Meshes/Tri");
    ASSERT_NE(mesh, nullptr);
    // Nine numbers make three vertices, and three indices make one triangle.
    EXPECT_EQ(mesh->triangleCount(), 1);
    EXPECT_EQ(mesh->resourcePath, "Meshes/Tri");
}

TEST_F(RenderAssets, TemplatesSetTheRenderComponentsFields) {
    // Asset fields hold resource paths, which become loaded assets, while plain fields hold JSON
    // numbers, booleans, arrays and objects.
    auto parsed = Template::ParseText(R"({
        "name": "Model",
        "components": [
            { "type": "MeshFilter", "fields": { "mesh": "Meshes/Tri" } },
            { "type": "MeshRenderer", "fields": { "materials": ["Materials/Wood"], "castShadows": false } },
            { "type": "Camera", "fields": { "projection": 1, "orthographicSize": 7, "backgroundColor": [0, 0, 0, 1] } },
            { "type": "LineRenderer", "fields": { "positions": [[0, 0, 0], [1, 2, 3]], "loop": true } },
            { "type": "ParticleSystem", "fields": { "playOnAwake": false, "bursts": [ { "time": 0.5, "count": 3 } ],
                                                    "material": "Materials/Wood" } } ] })",
                                      "Prefabs/Model.json");
    ASSERT_TRUE(parsed) << parsed.error().message;
    World world;
    GameObject* go = Instantiate(*parsed.value(), nullptr, world);
    ASSERT_NE(go, nullptr);
    // The component holds the very object that Resources caches, not a copy of its own.
    EXPECT_EQ(go->GetComponent<MeshFilter>()->sharedMesh(), Resources::Load<Mesh>("Meshes/Tri"));
    MeshRenderer* r = go->GetComponent<MeshRenderer>();
    EXPECT_EQ(r->sharedMaterial(), Resources::Load<Material>("Materials/Wood"));
    EXPECT_FALSE(r->castShadows);
    EXPECT_TRUE(go->GetComponent<Camera>()->orthographic());
    EXPECT_FLOAT_EQ(go->GetComponent<Camera>()->orthographicSize, 7);
    EXPECT_EQ(go->GetComponent<LineRenderer>()->positions[1], Vector3(1, 2, 3));
    ParticleSystem* ps = go->GetComponent<ParticleSystem>();
    ASSERT_EQ(ps->bursts.size(), 1u);
    EXPECT_EQ(ps->bursts[0].count, 3);
    // The field must be set before the component wakes, or the system would already be playing
    // here.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->material, Resources::Load<Material>("Materials/Wood"));

    // The renderer's list is spelled "materials", so a template that says "material" is refused
    // when parsed and not silently ignored.
    auto unknown = Template::ParseText(R"({"name":"X","components":[{"type":"MeshRenderer","fields":{"material":[]}}]})",
                                       "Prefabs/X.json");
    EXPECT_FALSE(unknown);
}

TEST(Texture2D, WrapModesAndApply) {
    Texture2D tex(4, 2, Color::Black());
    tex.SetPixel(0, 0, Color(1, 0, 0, 1));
    EXPECT_EQ(tex.GetPixel32(4, 2), (Color32{255, 0, 0, 255}));  // repeat
    // Negative coordinates repeat too: -4 and -2 are whole multiples of the width and height and
    // come back to (0, 0).
    EXPECT_EQ(tex.GetPixel32(-4, -2), (Color32{255, 0, 0, 255}));
    tex.wrapMode = TextureWrapMode::Clamp;
    EXPECT_EQ(tex.GetPixel32(-5, -5), (Color32{255, 0, 0, 255}));
    // Clamping takes x = 9 to the last column, 3, which is black.
    EXPECT_EQ(tex.GetPixel32(9, 0), (Color32{0, 0, 0, 255}));
    uint64_t v = tex.version();
    // Apply must raise the version, which lets a holder of an older number notice that the texels
    // changed.
    tex.Apply();
    EXPECT_GT(tex.version(), v);
    // Bilinear halfway between the red texel and its black neighbour.
    Color mid = tex.GetPixelBilinear(1.0f / 4, 0.25f);
    // Texel centres lie at 0.125 and 0.375 across a width of 4, so u = 0.25 is midway and mixes
    // red 1 and 0 to 0.5. v = 0.25 is the centre of the bottom row, so no other row blends in.
    EXPECT_NEAR(mid.r, 0.5f, 0.01f);
}

}  // namespace
}  // namespace nf
