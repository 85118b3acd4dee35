/*
 * Decodes WAV and Ogg Vorbis bytes held in memory into interleaved 16-bit clips. The WAV path
 * walks the RIFF chunks first, collecting the format and the location of the data, then validates
 * the layout as a whole, and only then converts sample by sample. The Ogg path hands the bytes to
 * stb_vorbis and copies its result into a vector. Both report failure as null plus a reason in
 * `error`.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace nf {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;

// Assembling the value byte by byte reads little-endian data on any host and at any alignment:
// bytes 34 12 (hex) give 0x1234.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Full scale is 32767 on both sides, so -1 becomes -32767, 0.5 becomes 16384 and anything beyond
// ±1 is clipped first.
int16_t ToPcm16(float v) {
    v = std::clamp(v, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(v * 32767.0f));
}

// One sample of `bytesPerSample` bytes in the given encoding, as 16-bit PCM.
int16_t ConvertSample(const uint8_t* p, int bytesPerSample, bool isFloat) {
    if (isFloat) {
        float f;
        // Copied rather than cast, since the sample may lie at an address not aligned for a float.
        std::memcpy(&f, p, sizeof f);
        // NaN and infinities become silence; clamp would let NaN through to lround, which has no
        // defined result for it.
        return std::isfinite(f) ? ToPcm16(f) : 0;
    }
    switch (bytesPerSample) {
        // 8-bit WAV is unsigned with silence at 128: 0 maps to -32768, 128 to 0 and 255 to 32512.
        case 1: return static_cast<int16_t>((static_cast<int>(p[0]) - 128) << 8);
        case 2: return static_cast<int16_t>(ReadU16(p));
        // Little-endian samples carry their top bits last, so 24-bit skips one byte and 32-bit
        // skips two; the lower bits are dropped without rounding.
        case 3: return static_cast<int16_t>(ReadU16(p + 1));
        default: return static_cast<int16_t>(ReadU16(p + 2));
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioDecoder::DecodeWav(const std::vector<uint8_t>& bytes, const std::string& name,
                                                   std::string& error) {
    const std::size_t size = bytes.size();
    const uint8_t* d = bytes.data();
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    // Chunks may come in any order and unknown ones are stepped over; a header needs 8 bytes, so a
    // shorter tail ends the walk.
    while (pos + 8 <= size) {
        const uint8_t* chunk = d + pos;
        std::size_t chunkSize = ReadU32(chunk + 4);
        std::size_t body = pos + 8;
        // The loop condition guarantees body <= size, so this cannot wrap. Chunk sizes are
        // compared with it before they are used to move on.
        std::size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || chunkSize > available) {
                error = "format chunk is truncated";
                return nullptr;
            }
            format = ReadU16(d + body);
            channels = ReadU16(d + body + 2);
            rate = ReadU32(d + body + 4);
            blockAlign = ReadU16(d + body + 12);
            bits = ReadU16(d + body + 14);
            if (format == kFormatExtensible) {
                if (chunkSize < 40) {
                    error = "extensible format chunk is truncated";
                    return nullptr;
                }
                format = ReadU16(d + body + 24);  // first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = d + body;
            dataSize = std::min(chunkSize, available);  // a truncated data chunk keeps what is there
        }
        // Tested after the data branch so that a cut-off data chunk is still kept; nothing can
        // follow it.
        if (chunkSize > available) break;
        // RIFF pads odd chunks to an even length: a body at 20 with size 5 puts the next header at
        // 26.
        pos = body + chunkSize + (chunkSize & 1);
    }
    if (!haveFormat) {
        error = "no format chunk";
        return nullptr;
    }
    if (!data) {
        error = "no data chunk";
        return nullptr;
    }
    const bool isFloat = format == kFormatFloat;
    if (format != kFormatPcm && !isFloat) {
        error = "unsupported encoding " + std::to_string(format) + " (PCM and 32-bit float are supported)";
        return nullptr;
    }
    if (channels < 1 || channels > kMaxChannels) {
        error = "unsupported channel count " + std::to_string(channels);
        return nullptr;
    }
    if (rate < 1 || rate > 384000) {
        error = "unsupported sample rate " + std::to_string(rate);
        return nullptr;
    }
    const bool bitsOk = isFloat ? bits == 32 : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const int bytesPerSample = bits / 8;
    // Requires tightly packed samples: 16-bit stereo must have a block of 4. This also keeps the
    // block size above zero for the division below.
    if (!bitsOk || blockAlign != bytesPerSample * channels) {
        error = "unsupported sample layout: " + std::to_string(bits) + " bits, block " + std::to_string(blockAlign);
        return nullptr;
    }
    // An incomplete last frame is dropped: 10 bytes in blocks of 4 give 2 frames.
    const std::size_t frames = dataSize / blockAlign;
    std::vector<int16_t> samples(frames * channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = ConvertSample(data + i * bytesPerSample, bytesPerSample, isFloat);
    return std::make_shared<AudioClip>(name, channels, static_cast<int>(rate), std::move(samples));
}

std::shared_ptr<AudioClip> AudioDecoder::DecodeOgg(const std::vector<uint8_t>& bytes, const std::string& name,
                                                   std::string& error) {
    // The decoder takes its length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "not an Ogg Vorbis file";
        return nullptr;
    }
    int channels = 0, rate = 0;
    short* output = nullptr;
    // Returns frames per channel, negative on failure, and allocates `output` with malloc, so each
    // path below has to free it.
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
    if (frames < 0 || !output || channels < 1 || channels > kMaxChannels || rate < 1) {
        std::free(output);
        error = "not a decodable Ogg Vorbis file";
        return nullptr;
    }
    // The buffer is interleaved, so its length is frames times channels; 100 stereo frames are 200
    // samples.
    std::vector<int16_t> samples(output, output + static_cast<std::size_t>(frames) * channels);
    std::free(output);
    return std::make_shared<AudioClip>(name, channels, rate, std::move(samples));
}

}  // namespace nf
