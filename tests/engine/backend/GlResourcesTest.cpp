// GPU-side caches; they need a display (CTest runs them under xvfb-run as "desktop_gl").
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/backend/sdl_gl/GlMeshCache.h"
#include "engine/backend/sdl_gl/GlRenderTargets.h"
#include "engine/backend/sdl_gl/GlTextureCache.h"
#include "engine/backend/sdl_gl/Screenshot.h"
#include "engine/backend/sdl_gl/SdlWindow.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace nf {
namespace {

// GoogleTest builds a new fixture for each test, so each one gets a window of its own. The caches
// are locals of the test bodies and so are destroyed before m_Window; keep that order, because
// they hold GL objects that belong to the window's context.
class GlResources : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no body meets a null m_Window.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display; CTest runs it under xvfb-run (desktop_gl)";
        std::string error;
        m_Window = SdlWindow::Open("gl test", 64, 64, false, error);
        ASSERT_TRUE(m_Window) << error;
    }
    // Reads back the whole of mip level 0 and picks one texel from it. The width and height must
    // be the texture's real size: glGetTexImage writes the full level whatever the vector holds,
    // so smaller numbers would overrun it. The texture stays bound to GL_TEXTURE_2D afterwards.
    static Color32 TexelOnGpu(GLuint texture, int x, int y, int width, int height) {
        std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels[static_cast<std::size_t>(y) * width + x];
    }

    std::unique_ptr<SdlWindow> m_Window;
};

TEST_F(GlResources, TexturesUploadOncePerVersion) {
    GlTextureCache cache;
    Texture2D paint(8, 4, Color(0, 0, 1, 1));
    const GLuint name = cache.Get(paint);
    EXPECT_EQ(cache.Get(paint), name);
    EXPECT_EQ(cache.uploads(), 1u);
    EXPECT_EQ(TexelOnGpu(name, 3, 2, 8, 4), (Color32{0, 0, 255, 255}));

    paint.SetPixel(3, 2, Color(1, 0, 0, 1));
    EXPECT_EQ(cache.Get(paint), name);
    EXPECT_EQ(cache.uploads(), 1u) << "a change is not shown before Apply";
    paint.Apply();
    EXPECT_EQ(cache.Get(paint), name);
    EXPECT_EQ(cache.uploads(), 2u);
    EXPECT_EQ(TexelOnGpu(name, 3, 2, 8, 4), (Color32{255, 0, 0, 255}));

    // Unlike SetPixel, a resize needs no Apply to be seen: the next Get uploads a third time, and
    // the old picture is gone, leaving transparent black.
    paint.Resize(2, 2);
    cache.Get(paint);
    EXPECT_EQ(cache.uploads(), 3u);
    EXPECT_EQ(TexelOnGpu(name, 1, 1, 2, 2), (Color32{0, 0, 0, 0}));
}

// A texture changed in a region is uploaded in that region's blocks only.
TEST_F(GlResources, ARegionChangeUploadsOnlyItsBlocks) {
    GlTextureCache cache;
    RenderTexture paint(64, 48);
    for (Color32& p : paint.pixelData()) p = {0, 0, 255, 255};
    paint.MarkChanged();
    const GLuint name = cache.Get(paint);
    const uint64_t whole = cache.uploadedBytes();
    EXPECT_EQ(whole, 64u * 48 * 4);

    const auto at = [&paint](int x, int y) -> Color32& { return paint.pixelData()[static_cast<std::size_t>(y) * 64 + x]; };
    at(20, 17) = {255, 0, 0, 255};  // in block (1, 1)
    at(63, 47) = {0, 255, 0, 255};  // in the last block, which the texture's edge cuts
    at(5, 40) = {255, 255, 255, 255};  // changed without saying so: not uploaded
    // Covers x 18 to 21 and y 16 to 19, which lies wholly inside the 16-texel block (1, 1), since
    // 18 / 16 and 16 / 16 both give 1.
    paint.MarkChanged(TexelRect{18, 16, 4, 4});
    // Reaches to x 70 and y 54, past the 64 by 48 texture, so the rectangle has to be clipped.
    // What remains falls in block (3, 2), and (5, 40) lies in block (0, 2), which neither
    // rectangle touches.
    paint.MarkChanged(TexelRect{60, 44, 10, 10});
    EXPECT_EQ(cache.Get(paint), name);
    // Two blocks of 256 texels at 4 bytes make 2048 bytes, against 12288 for the whole texture.
    EXPECT_EQ(cache.uploadedBytes() - whole, (16u * 16 + 16u * 16) * 4);
    EXPECT_EQ(TexelOnGpu(name, 20, 17, 64, 48), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(TexelOnGpu(name, 63, 47, 64, 48), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(TexelOnGpu(name, 5, 40, 64, 48), (Color32{0, 0, 255, 255}));

    // A whole change after it sends it all again.
    paint.MarkChanged();
    const uint64_t partial = cache.uploadedBytes();
    cache.Get(paint);
    EXPECT_EQ(cache.uploadedBytes() - partial, whole);
    EXPECT_EQ(TexelOnGpu(name, 5, 40, 64, 48), (Color32{255, 255, 255, 255}));
}

// Cameras draw in one shared multisampled framebuffer; each texture keeps its own resolved picture.
TEST_F(GlResources, RenderTexturesKeepTheirOwnPicturesFromSharedDrawBuffers) {
    GlTextureCache textures;
    GlRenderTargets targets(textures);
    const auto small = RenderTexture::CameraTarget(16, 16), large = RenderTexture::CameraTarget(32, 24);
    // The ASSERT inside returns from the lambda only, so a failed Begin is reported but the test
    // carries on. The clear ignores the viewport and fills the whole bound framebuffer; the
    // picture reaches the texture through End.
    const auto draw = [&](const std::shared_ptr<RenderTexture>& texture, Color color) {
        ASSERT_TRUE(targets.Begin(texture));
        glViewport(0, 0, texture->width(), texture->height());
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        targets.End(texture);
    };
    draw(small, Color(1, 0, 0, 1));
    draw(large, Color(0, 1, 0, 1));
    targets.EndFrame();
    EXPECT_EQ(small->drawCount(), 1u);
    EXPECT_EQ(targets.size(), 2u);
    // The far corners are read, (15, 15) and (31, 23), so a picture resolved at the wrong size
    // would show up here.
    EXPECT_EQ(TexelOnGpu(textures.Get(*small), 15, 15, 16, 16), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(TexelOnGpu(textures.Get(*large), 31, 23, 32, 24), (Color32{0, 255, 0, 255}));

    // A frame later, with the shared buffers gone, a drawing makes them again.
    targets.EndFrame();
    draw(small, Color(0, 0, 1, 1));
    EXPECT_EQ(TexelOnGpu(textures.Get(*small), 0, 0, 16, 16), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(TexelOnGpu(textures.Get(*large), 0, 0, 32, 24), (Color32{0, 255, 0, 255})) << "kept";
}

// The loop asks for one texture in each frame and leaves the other texture and the mesh idle. The
// 400 frames have to outlast the idle time the texture cache allows, or the size check below
// fails.
TEST_F(GlResources, UnusedEntriesAreFreed) {
    GlTextureCache textures;
    GlMeshCache meshes;
    Texture2D kept(2, 2), dropped(2, 2);
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // With three vertices the valid indices are 0 to 2, so index 7 rules out the second triangle
    // and 3 of the 6 indices remain.
    mesh.SetTriangles({0, 1, 2, 0, 2, 7});  // the second triangle points past the vertices
    // The pointer is used only before the frame loop, as the entry behind it may be freed once the
    // mesh goes unused.
    const GlMeshCache::Buffers* buffers = meshes.Get(mesh);
    ASSERT_TRUE(buffers);
    ASSERT_EQ(buffers->subMeshes.size(), 1u);
    EXPECT_EQ(buffers->subMeshes[0].count, 3) << "primitives with indices past the vertices are dropped";
    textures.Get(kept);
    textures.Get(dropped);
    for (int frame = 0; frame < 400; ++frame) {
        textures.Get(kept);
        textures.EndFrame();
        meshes.EndFrame();
    }
    EXPECT_EQ(textures.size(), 1u);
    const uint64_t uploads = textures.uploads();
    textures.Get(kept);
    EXPECT_EQ(textures.uploads(), uploads) << "the texture in use kept its GPU copy";
    // A mesh without vertices gives null, not an empty set of buffers, so callers have to check
    // the result.
    Mesh empty;
    EXPECT_FALSE(meshes.Get(empty));
}

TEST_F(GlResources, ScreenshotReadsTheBackBufferTopRowFirst) {
    glViewport(0, 0, 64, 64);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom, and glClear obeys the scissor box, so only rows 0 to 7 turn
    // red.
    glScissor(0, 0, 64, 8);  // the bottom rows
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const Screenshot shot = Screenshot::Capture(64, 64);
    ASSERT_EQ(shot.rgba.size(), 64u * 64 * 4);
    // Byte 2 is the blue channel of the first pixel. The next check reads byte 63 * 64 * 4 =
    // 16128, the red channel of the first pixel in the last row.
    EXPECT_EQ(shot.rgba[2], 255) << "top-left is blue";
    EXPECT_EQ(shot.rgba[(63 * 64) * 4], 255) << "bottom-left is red";
    std::string error;
    // No folder can be created under /proc, even by root, so the write fails wherever the test
    // runs.
    EXPECT_FALSE(shot.WritePng("/proc/no-such-dir/shot.png", error));
    EXPECT_NE(error.find("/proc/no-such-dir/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace nf
