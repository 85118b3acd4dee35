#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace nf {
namespace {

namespace fs = std::filesystem;

// A content root with a 2 × 2 PNG whose top-left texel is red (image rows run top first).
class RenderAssets : public ::testing::Test {
protected:
    void SetUp() override {
        m_Root = fs::path(::testing::TempDir()) / "nf_render_assets";
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "Textures");
        fs::create_directories(m_Root / "Materials");
        fs::create_directories(m_Root / "Meshes");
        const unsigned char rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
        stbi_write_png((m_Root / "Textures/Check.png").string().c_str(), 2, 2, 4, rgba, 8);
        std::ofstream(m_Root / "Textures/Broken.png") << "not a png";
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
    EXPECT_EQ(Resources::Load<Material>("Materials/MissingTexture", &error), nullptr);
    EXPECT_NE(error.find("mainTexture"), std::string::npos) << error;
}

TEST_F(RenderAssets, MaterialReadsItsPropertiesAndTexture) {
    auto m = Resources::Load<Material>("Materials/Wood");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader, "Unlit");
    EXPECT_EQ(m->color, Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(m->mainTexture, Resources::Load<Texture2D>("Textures/Check.png"));
    EXPECT_EQ(m->mainTextureScale, Vector2(2, 3));
    EXPECT_TRUE(m->transparent);
    EXPECT_EQ(m->renderQueue, Material::kTransparentQueue);
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(m->resourcePath, "Materials/Wood");
    Material copy(*m);
    copy.SetColor("_Color", Color::Black());
    EXPECT_EQ(m->color, Color(1, 0.5f, 0.25f, 1));
    EXPECT_TRUE(copy.resourcePath.empty());
}

TEST_F(RenderAssets, MeshLoadsFromJson) {
    auto mesh = Resources::Load<Mesh>("Meshes/Tri");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->triangleCount(), 1);
    EXPECT_EQ(mesh->resourcePath, "Meshes/Tri");
}

TEST(Texture2D, WrapModesAndApply) {
    Texture2D tex(4, 2, Color::Black());
    tex.SetPixel(0, 0, Color(1, 0, 0, 1));
    EXPECT_EQ(tex.GetPixel32(4, 2), (Color32{255, 0, 0, 255}));  // repeat
    EXPECT_EQ(tex.GetPixel32(-4, -2), (Color32{255, 0, 0, 255}));
    tex.wrapMode = TextureWrapMode::Clamp;
    EXPECT_EQ(tex.GetPixel32(-5, -5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(tex.GetPixel32(9, 0), (Color32{0, 0, 0, 255}));
    uint64_t v = tex.version();
    tex.Apply();
    EXPECT_GT(tex.version(), v);
    // Bilinear halfway between the red texel and its black neighbour.
    Color mid = tex.GetPixelBilinear(1.0f / 4, 0.25f);
    EXPECT_NEAR(mid.r, 0.5f, 0.01f);
}

}  // namespace
}  // namespace nf
