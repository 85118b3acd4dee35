/*
 * Settles identical bytes first, then lets the path's ending choose between decoded pixels,
 * decoded samples and a plain report that the bytes differ. Both decoding helpers work alike: they
 * decode the generated side, then the committed one, compare the shape of the data, and stop at
 * the first value more than one step apart. The result is a short phrase for a caller's failure
 * message.
 */
#include "tests/tools/GeneratedFileComparison.h"

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/render/Texture2D.h"

namespace nf::content {

namespace {

std::optional<std::string> PixelDifference(const std::string& generated, const std::string& committed) {
    std::string error;
    // Both decodes share `error`, so it is read straight after each failure, before the other side
    // could overwrite it.
    auto decode = [&error](const std::string& bytes) {
        return Texture2D::Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), error);
    };
    const auto ours = decode(generated);
    if (!ours) return "the generated picture does not decode: " + error;
    const auto theirs = decode(committed);
    if (!theirs) return "the committed picture does not decode: " + error;
    // The loop below takes its bounds from the generated picture and reads both with them, so the
    // sizes must agree first.
    if (ours->width() != theirs->width() || ours->height() != theirs->height())
        return "size " + std::to_string(ours->width()) + "x" + std::to_string(ours->height()) + " against " +
               std::to_string(theirs->width()) + "x" + std::to_string(theirs->height());
    for (int y = 0; y < ours->height(); ++y)
        for (int x = 0; x < ours->width(); ++x) {
            const Color32 a = ours->GetPixel32(x, y), b = theirs->GetPixel32(x, y);
            // Widened to int so that the subtraction can go below zero. 201 against 200 passes,
            // 202 against 200 does not.
            const int channels[4][2] = {{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.a, b.a}};
            for (const auto& [mine, committedChannel] : channels)
                if (std::abs(mine - committedChannel) > 1)
                    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
        }
    return std::nullopt;
}

std::optional<std::string> SampleDifference(const std::string& generated, const std::string& committed) {
    std::string error;
    auto decode = [&error](const std::string& bytes) {
        return AudioDecoder::DecodeWav(std::vector<uint8_t>(bytes.begin(), bytes.end()), "compared", error);
    };
    const auto ours = decode(generated);
    if (!ours) return "the generated sound does not decode: " + error;
    const auto theirs = decode(committed);
    if (!theirs) return "the committed sound does not decode: " + error;
    if (ours->channels() != theirs->channels() || ours->sampleRate() != theirs->sampleRate())
        return "a different format";
    // The lengths must agree before the loop, which indexes both sides by the generated length.
    if (ours->samples().size() != theirs->samples().size())
        return std::to_string(ours->samples().size()) + " samples against " + std::to_string(theirs->samples().size());
    for (std::size_t i = 0; i < ours->samples().size(); ++i)
        if (std::abs(ours->samples()[i] - theirs->samples()[i]) > 1) return "sample " + std::to_string(i) + " differs";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GeneratedFileDifference(const std::string& path, const std::string& generated,
                                                   const std::string& committed) {
    // Equal bytes match without being decoded, so two identical files pass even when neither is a
    // valid picture or sound.
    if (generated == committed) return std::nullopt;
    // The ending is case-sensitive: a name in ".PNG" would fall through to the byte result.
    if (path.ends_with(".png")) return PixelDifference(generated, committed);
    if (path.ends_with(".wav")) return SampleDifference(generated, committed);
    // Inequality is already known here, so nothing is left to compare.
    return std::string("the bytes differ");
}

}  // namespace nf::content
