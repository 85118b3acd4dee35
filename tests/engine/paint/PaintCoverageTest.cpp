/*
 * Checks how a painted texture is shrunk and how its low-alpha texels are counted. Downsample
 * halves a render texture a given number of times, ReadBack turns the result into a readable
 * texture, and CountAlphaBelow counts there; the first test follows that whole chain with a known
 * pattern. The pool of temporary textures is shared by the process, so the test that counts its
 * entries empties it first.
 */
#include "engine/paint/PaintCoverage.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace nf {
namespace {

// Alpha 0 in whole 8 × 8 blocks of a pattern, so three halvings keep every block's value exact.
std::shared_ptr<RenderTexture> Blocks(int size, int clearedBlocks) {
    auto tex = std::make_shared<RenderTexture>(size, size);
    auto& px = tex->pixelData();
    std::fill(px.begin(), px.end(), Color32{200, 100, 50, 255});
    const int blocksPerRow = size / 8, blocks = blocksPerRow * blocksPerRow;
    // clearedBlocks must not exceed the block count, or positions repeat. At size 1024 there are
    // 128 × 128 = 16384 blocks, and b = 2341 wraps round to 16387 % 16384 = 3.
    for (int b = 0; b < clearedBlocks; ++b) {
        int block = (b * 7) % blocks;  // scattered; 7 is prime to the block count, so no repeats
        int bx = block % blocksPerRow, by = block / blocksPerRow;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) px[static_cast<std::size_t>(by * 8 + y) * size + bx * 8 + x].a = 0;
    }
    return tex;
}

TEST(PaintCoverage, DownsampledThreeStepsIsAnEighthAndTheCountIsExact) {
    RenderTexture::ClearPool();
    auto source = Blocks(1024, 5000);
    std::shared_ptr<RenderTexture> small;
    // Three halvings take 1024 to 128, so each 8 × 8 block becomes one texel with alpha 0 or 255,
    // and 5000 cleared blocks must count as 5000 texels.
    ASSERT_TRUE(PaintCoverage::Downsample(source, 3, small));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width(), 128);
    EXPECT_EQ(small->height(), 128);
    auto readable = PaintCoverage::ReadBack(*small);
    EXPECT_EQ(readable->width(), 128);
    EXPECT_EQ(PaintCoverage::CountAlphaBelow(*readable, 128), 5000);
    Color32 corner = readable->GetPixel32(127, 127);
    EXPECT_EQ((Color32{corner.r, corner.g, corner.b, 0}), (Color32{200, 100, 50, 0}));
    EXPECT_EQ(source->width(), 1024);  // the source is untouched
    // The two intermediate textures went back to the pool; the result is the caller's to release.
    EXPECT_EQ(RenderTexture::pooledCount(), 2u);
    RenderTexture::ReleaseTemporary(small);
    EXPECT_EQ(RenderTexture::pooledCount(), 3u);
}

TEST(PaintCoverage, BoxFilterAveragesEachTwoByTwo) {
    auto tex = std::make_shared<RenderTexture>(2, 2);
    tex->pixelData() = {{0, 0, 0, 0}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    std::shared_ptr<RenderTexture> out;
    ASSERT_TRUE(PaintCoverage::Downsample(tex, 1, out));
    // Each colour channel averages 255 / 4 = 63.75, stored as 64; alpha averages 765 / 4 = 191.25,
    // stored as 191.
    EXPECT_EQ(out->Texel(0, 0), (Color32{64, 64, 64, 191}));
}

TEST(PaintCoverage, NoStepsMakesNoTemporaryAndTinyTexturesKeepOneTexel) {
    auto tex = std::make_shared<RenderTexture>(5, 3);
    std::shared_ptr<RenderTexture> out;
    EXPECT_FALSE(PaintCoverage::Downsample(tex, 0, out));
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(PaintCoverage::Downsample(nullptr, 3, out));
    // Three full halvings would take both sides below one texel, so each side stops at 1.
    ASSERT_TRUE(PaintCoverage::Downsample(tex, 3, out));
    EXPECT_EQ(out->width(), 1);
    EXPECT_EQ(out->height(), 1);
}

TEST(PaintCoverage, AlphaBelowTheThresholdCounts) {
    Texture2D tex(4, 1);
    const uint8_t alphas[4] = {0, 127, 128, 255};
    for (int x = 0; x < 4; ++x) tex.SetPixel32(x, 0, {0, 0, 0, alphas[x]});
    // The comparison is strict: 128 is not below 128, nothing is below 0, and 255 is left out at
    // threshold 255.
    EXPECT_EQ(PaintCoverage::CountAlphaBelow(tex, 128), 2);
    EXPECT_EQ(PaintCoverage::CountAlphaBelow(tex, 0), 0);
    EXPECT_EQ(PaintCoverage::CountAlphaBelow(tex, 255), 3);
}

}  // namespace
}  // namespace nf
