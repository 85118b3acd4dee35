/*
 * Checks the sound generator at two levels: the exact bytes of an encoded WAV file, and the
 * loudness, length and looping of the generated sounds. The byte test reads header fields back at
 * fixed offsets with two small little-endian readers. The sound tests work on float samples before
 * encoding, where full scale is 1.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tools/content/generator/SoundBank.h"
#include "tools/content/generator/WavFile.h"

namespace nf::content {
namespace {

// Lowest byte first. The top byte is widened to unsigned before the shift, because shifting it as
// an int could reach the sign bit.
uint32_t Read32(const std::vector<uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
int16_t Read16(const std::vector<uint8_t>& b, std::size_t at) { return static_cast<int16_t>(b[at] | (b[at + 1] << 8)); }

TEST(WavFileTest, MonoSixteenBitHeaderAndClippedSamples) {
    const std::vector<uint8_t> bytes = WavFile::Encode({0.0f, 0.5f, 2.0f, -2.0f});
    // A 44-byte header, then four samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    // The RIFF size leaves out its own eight-byte chunk header: 52 - 8 = 44.
    EXPECT_EQ(Read32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Read16(bytes, 20), 1);   // PCM
    EXPECT_EQ(Read16(bytes, 22), 1);   // mono
    EXPECT_EQ(Read32(bytes, 24), 44100u);
    // Bytes per second: 44100 samples of two bytes.
    EXPECT_EQ(Read32(bytes, 28), 88200u);
    EXPECT_EQ(Read16(bytes, 34), 16);
    EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
    EXPECT_EQ(Read32(bytes, 40), 8u);
    EXPECT_EQ(Read16(bytes, 44), 0);
    // 0.5 * 32767 = 16383.5, rounded up. The next two samples lie outside -1 to 1 and are held at
    // full scale.
    EXPECT_EQ(Read16(bytes, 46), 16384);
    EXPECT_EQ(Read16(bytes, 48), 32767);
    EXPECT_EQ(Read16(bytes, 50), -32767);
}

TEST(SoundBankTest, EveryEffectIsShortAudibleAndUnclipped) {
    for (const SoundBank::Sound& sound : SoundBank::All()) {
        SCOPED_TRACE(sound.path);
        const float seconds = static_cast<float>(sound.samples.size()) / WavFile::kSampleRate;
        EXPECT_GT(seconds, 0.05f);
        EXPECT_LE(seconds, 2.0f);
        float peak = 0;
        for (const float s : sound.samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.3f);
        // Stays clear of 1, where encoding would start to clip.
        EXPECT_LE(peak, 0.9f);
    }
}

TEST(SoundBankTest, TheCuttingLoopJoinsWithoutAJump) {
    // Kept in a local because the iterator and the sample reference below point into it.
    const auto sounds = SoundBank::All();
    const auto loop = std::find_if(sounds.begin(), sounds.end(), [](const auto& s) { return s.path == SoundBank::kCuttingLoop; });
    ASSERT_NE(loop, sounds.end());
    const std::vector<float>& s = loop->samples;
    // The step from the last sample back to the first is no bigger than the steps inside the loop.
    float largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largest);
}

}  // namespace
}  // namespace nf::content
