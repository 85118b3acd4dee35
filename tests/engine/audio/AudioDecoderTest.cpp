/*
 * Builds small WAV files in memory and checks what the decoder makes of them: the 16-bit samples,
 * frame count and length of good files, and the reason given for refusing bad ones. A WavSpec
 * describes the file, MakeWav turns it into bytes, and the tests either pass those bytes to
 * DecodeWav directly or damage them first at known offsets. The last test writes such bytes to a
 * temporary folder and loads them through Resources, which needs the root set and the loader
 * registered before the first Load.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Resources.h"

namespace nf {
namespace {

// Low byte first, because RIFF numbers are little-endian: 0x1234 is stored as 0x34, 0x12. The cast
// drops the high bits, so no mask is needed.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first, so the four bytes also come out little-endian.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, static_cast<uint16_t>(v));
    Put16(b, static_cast<uint16_t>(v >> 16));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// The tests fill this by position, so the order of the fields matters: format, channels, rate,
// bits, extensible, data. The defaults give a 16-bit mono PCM file at 8000 Hz without samples.
struct WavSpec {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    bool extensible = false;
    std::vector<uint8_t> data;
};

// With the plain 16-byte format chunk the layout is fixed, and the malformed-file test relies on
// it: RIFF header at 0, LIST chunk at 12, format chunk at 24 with its size field at 28, data chunk
// at 48. Changing what is written before the data moves those offsets.
std::vector<uint8_t> MakeWav(const WavSpec& s) {
    std::vector<uint8_t> fmt;
    Put16(fmt, s.extensible ? 0xFFFE : s.format);
    Put16(fmt, s.channels);
    Put32(fmt, s.rate);
    // Bytes per frame, for example 2 * 16 / 8 = 4 for 16-bit stereo. A spec with 12 bits gives 1,
    // and one with no channels gives 0; neither is rejected here, since refusing them is the
    // decoder's part.
    uint16_t block = static_cast<uint16_t>(s.channels * s.bits / 8);
    Put32(fmt, s.rate * block);
    Put16(fmt, block);
    Put16(fmt, s.bits);
    // The extensible form puts 0xFFFE in the format field and moves the real format code to the
    // start of a 16-byte identifier. The 22 counts the bytes that follow it: 2 for valid bits, 4
    // for the channel mask and 16 for the identifier, whose last 14 bytes are left zero.
    if (s.extensible) {
        Put16(fmt, 22);
        Put16(fmt, s.bits);
        Put32(fmt, 0);
        Put16(fmt, s.format);
        fmt.resize(fmt.size() + 14, 0);
    }
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // Holds the place of the RIFF size, which is known only once the chunks are appended; it is
    // overwritten at the end with the total size less these first 8 bytes.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "LIST");  // an unrelated chunk of odd size, padded
    Put32(b, 3);
    // Four bytes follow a declared size of 3. A reader that does not skip the pad byte would look
    // for the format chunk one byte too early.
    b.insert(b.end(), {'a', 'b', 'c', 0});
    PutTag(b, "fmt ");
    Put32(b, static_cast<uint32_t>(fmt.size()));
    b.insert(b.end(), fmt.begin(), fmt.end());
    PutTag(b, "data");
    Put32(b, static_cast<uint32_t>(s.data.size()));
    b.insert(b.end(), s.data.begin(), s.data.end());
    uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

// Copies the bit patterns unchanged, four bytes for a value, so the float case can pass numbers
// outside -1 to 1.
std::vector<uint8_t> FloatBytes(std::initializer_list<float> values) {
    std::vector<uint8_t> out(values.size() * 4);
    std::memcpy(out.data(), std::data(values), out.size());
    return out;
}

// Expected result for one encoding. The first and last values are compared with the ends of the
// interleaved sample list, so for stereo the last one belongs to the right channel.
struct DecodeCase {
    const char* label;
    WavSpec spec;
    std::size_t frames;
    int16_t first;
    int16_t last;
};

// The expected values follow from scaling to 16 bits. Unsigned 8-bit is centred on 128, so 255
// becomes 127 << 8 = 32512; the 24-bit bytes 99 34 12 form 0x123499 and keep 0x1234. Floats scale
// by 32767: 0.5 gives 16383.5, rounded to 16384, and -2 is clamped to -1, hence -32767 and not
// -32768.
TEST(AudioDecoderTest, DecodesEverySupportedEncodingTo16BitPcm) {
    const DecodeCase cases[] = {
        {"8-bit unsigned", {1, 1, 8000, 8, false, {0, 128, 255}}, 3, -32768, 127 << 8},
        {"16-bit", {1, 1, 8000, 16, false, {0x34, 0x12, 0xFF, 0xFF}}, 2, 0x1234, -1},
        {"24-bit keeps the top bits", {1, 1, 8000, 24, false, {0x99, 0x34, 0x12, 0x00, 0x00, 0x80}}, 2, 0x1234, -32768},
        {"32-bit int", {1, 1, 8000, 32, false, {0, 0, 0x34, 0x12}}, 1, 0x1234, 0x1234},
        {"float clamps", {3, 1, 8000, 32, false, FloatBytes({0.5f, -2.0f})}, 2, 16384, -32767},
        {"extensible PCM stereo", {1, 2, 8000, 16, true, {1, 0, 2, 0, 3, 0, 4, 0}}, 2, 1, 4},
        {"odd trailing byte is dropped", {1, 1, 8000, 16, false, {1, 0, 7}}, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        auto clip = AudioDecoder::DecodeWav(MakeWav(c.spec), "beep", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->frameCount(), c.frames);
        EXPECT_EQ(clip->channels(), c.spec.channels);
        EXPECT_EQ(clip->samples().front(), c.first);
        EXPECT_EQ(clip->samples().back(), c.last);
        EXPECT_EQ(clip->name(), "beep");
    }
}

// Stereo tells frames from samples: 8000 bytes are 4000 samples but 2000 frames, and 2000 / 4000
// is 0.5 s. Dividing the sample count by the rate would give 1 s.
TEST(AudioDecoderTest, LengthIsFramesOverRate) {
    WavSpec s;
    s.channels = 2;
    s.rate = 4000;
    s.data.assign(4000 * 2 * 2 / 2, 0);  // half a second of 16-bit stereo
    std::string error;
    auto clip = AudioDecoder::DecodeWav(MakeWav(s), "x", error);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST(AudioDecoderTest, MalformedFilesAreRefusedWithAReason) {
    auto valid = MakeWav({1, 1, 8000, 16, false, {0, 0}});
    // Starts from a valid spec and lets the case change one field, so the refusal can be put down
    // to that field.
    auto withFormat = [](auto edit) {
        WavSpec s{1, 1, 8000, 16, false, {0, 0}};
        edit(s);
        return MakeWav(s);
    };
    // Byte 30 falls inside the size field of the format chunk, after its tag, so the chunk header
    // itself is incomplete.
    std::vector<uint8_t> truncatedHeader(valid.begin(), valid.begin() + 30);
    // The valid file has 58 bytes, ending in an 8-byte chunk header and 2 bytes of samples; 48
    // remain, which end exactly after the format chunk.
    std::vector<uint8_t> noData(valid.begin(), valid.end() - 10);  // cuts the data chunk header
    auto hugeFmt = valid;
    // Declare the fmt chunk (after RIFF header and the 12-byte LIST chunk) far larger than the file.
    uint32_t huge = 0x7FFFFFF0;
    std::memcpy(hugeFmt.data() + 12 + 12 + 4, &huge, 4);
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE"},
        {"other RIFF type",
         [] {
             // Offset 8 holds the form type, so the file is still RIFF but no longer WAVE.
             auto b = MakeWav({});
             std::memcpy(b.data() + 8, "AVI ", 4);
             return b;
         }(),
         "not a RIFF/WAVE"},
        {"header cut short", truncatedHeader, "format chunk"},
        {"no data chunk", noData, "no data chunk"},
        {"format chunk larger than file", hugeFmt, "format chunk is truncated"},
        {"compressed", withFormat([](WavSpec& s) { s.format = 2; }), "unsupported encoding 2"},
        {"no channels", withFormat([](WavSpec& s) { s.channels = 0; }), "channel count 0"},
        {"zero rate", withFormat([](WavSpec& s) { s.rate = 0; }), "sample rate 0"},
        {"12-bit", withFormat([](WavSpec& s) { s.bits = 12; }), "sample layout"},
        {"16-bit float", withFormat([](WavSpec& s) { s.format = 3; }), "sample layout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        EXPECT_FALSE(AudioDecoder::DecodeWav(c.bytes, "x", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioDecoderTest, GarbageIsNotOggVorbis) {
    std::string error;
    EXPECT_FALSE(AudioDecoder::DecodeOgg({'O', 'g', 'g', 'S', 0, 1, 2, 3}, "x", error));
    EXPECT_FALSE(error.empty());
}

TEST(AudioClipLoaderTest, LoadsWavThroughResourcesByPathWithoutExtension) {
    auto root = std::filesystem::temp_directory_path() / "nf_audio_loader_test";
    // Clears what an earlier run may have left behind, since a failed ASSERT returns before the
    // removal at the end.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Sounds/Sfx");
    WavSpec s;
    s.data.assign(8000 * 2, 0);  // 1 s of 16-bit mono
    auto bytes = MakeWav(s);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anything is loaded from the file.
    std::ofstream(root / "Sounds/Sfx/ting.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The header passes for RIFF/WAVE, but the four letters after it are a chunk tag with no size,
    // so the error has to come from reading chunks.
    std::ofstream(root / "Sounds/Sfx/broken.wav", std::ios::binary) << "RIFF....WAVEjunk";
    Resources::SetRoot(root);
    Resources::ClearCache();
    AudioClip::RegisterLoader();

    auto clip = Resources::Load<AudioClip>("Sounds/Sfx/ting");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "ting");
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    // Compares addresses, not contents: a second load has to return the same object.
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Sfx/ting").get(), clip.get()) << "clips are cached";

    std::string error;
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Sfx/missing", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Sfx/broken", &error));
    EXPECT_NE(error.find("chunk"), std::string::npos) << error;
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace nf
