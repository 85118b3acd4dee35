/*
 * Builds small pictures, sounds and texts in memory and runs them in pairs through
 * GeneratedFileDifference, checking only whether each pair matches. No file is read: the paths in
 * the table serve just for their endings. The pairs sit on both sides of the one-step tolerance.
 */
#include "tests/tools/GeneratedFileComparison.h"

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "tools/content/generator/WavFile.h"

namespace nf::content {
namespace {

// A 3x2 RGBA picture as PNG bytes with a row filter forced (another encoder picks other filters).
std::string Png(std::vector<unsigned char> pixels, int filter) {
    // The filter is a global of the image writer, so it is put back to -1, the writer's own
    // choice, after the call.
    stbi_write_force_png_filter = filter;
    std::string bytes;
    // The callback appends because the writer may deliver its output in pieces. The last argument
    // is the row stride: 3 pixels of 4 bytes.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
        &bytes, 3, 2, 4, pixels.data(), 3 * 4);
    stbi_write_force_png_filter = -1;
    return bytes;
}

std::string Wav(const std::vector<float>& samples) {
    const std::vector<uint8_t> bytes = WavFile::Encode(samples);
    return std::string(bytes.begin(), bytes.end());
}

TEST(GeneratedFileComparison, PicturesByPixelsSoundsBySamplesTheRestByBytes) {
    // 3 x 2 pixels of 4 channels make the 24 bytes that Png reads.
    const std::vector<unsigned char> pixels(24, 200);
    std::vector<unsigned char> oneLevel = pixels, twoLevels = pixels;
    // Byte 5 is the green channel of the second pixel (4 + 1), so a single channel differs.
    oneLevel[5] = 201;
    twoLevels[5] = 202;
    const std::vector<float> tone = {0.0f, 0.5f, -0.25f, 1.0f};
    // One 16-bit sample step on the float scale; three of them exceed the tolerance.
    const float step = 1.0f / 32767.0f;

    struct Case {
        const char* what;
        std::string path, generated, committed;
        bool matches;
    };
    // The last pair holds equal numbers written differently, which still counts as a difference
    // because JSON is compared by bytes.
    const std::vector<Case> cases = {
        {"same picture, other encoder", "T/a.png", Png(pixels, 0), Png(pixels, 4), true},
        {"one level of one channel", "T/a.png", Png(oneLevel, -1), Png(pixels, -1), true},
        {"two levels", "T/a.png", Png(twoLevels, -1), Png(pixels, -1), false},
        {"not a picture", "T/a.png", "junk", Png(pixels, -1), false},
        {"one sample step", "S/a.wav", Wav({0.0f, 0.5f + step, -0.25f, 1.0f}), Wav(tone), true},
        {"a louder sample", "S/a.wav", Wav({0.0f, 0.5f + 3 * step, -0.25f, 1.0f}), Wav(tone), false},
        {"a sample more", "S/a.wav", Wav({0.0f, 0.5f, -0.25f, 1.0f, 0.0f}), Wav(tone), false},
        {"same text", "D/a.json", "{\"a\": 1}", "{\"a\": 1}", true},
        {"other text", "D/a.json", "{\"a\": 1.0}", "{\"a\": 1}", false},
    };
    // If both filters gave the same bytes, the first case would match on the byte check and never
    // reach the pixels.
    ASSERT_NE(Png(pixels, 0), Png(pixels, 4)) << "the encoders should write different bytes";
    for (const Case& c : cases) {
        const auto difference = GeneratedFileDifference(c.path, c.generated, c.committed);
        EXPECT_EQ(!difference.has_value(), c.matches) << c.what << ": " << difference.value_or("matches");
    }
}

}  // namespace
}  // namespace nf::content
