/*
 * Shrinks a painted texture by repeated 2 × 2 averaging and counts texels by alpha on the CPU.
 * Downsample chains temporary render textures, each filled by Halve from the one before, and hands
 * the last to the caller. No state is kept between calls.
 */
#include "engine/paint/PaintCoverage.h"

#include <algorithm>
#include <cstring>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace nf {

namespace {
// Rounded mean of four bytes.
inline uint8_t Mean4(unsigned a, unsigned b, unsigned c, unsigned d) { return static_cast<uint8_t>((a + b + c + d + 2) >> 2); }

inline uint32_t Word(const Color32& c) {
    uint32_t w;
    std::memcpy(&w, &c, sizeof w);
    return w;
}

// Rounded mean of four RGBA8 texels, two channels at a time in 16-bit lanes of a 32-bit word.
inline uint32_t MeanTexel(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // A lane sums to at most 4 × 255 + 2 = 1022, so nothing carries into the neighbouring channel.
    // kHalf adds 2 per lane for rounding: 0, 0, 1, 1 gives (2 + 2) >> 2 = 1.
    constexpr uint32_t kLanes = 0x00FF00FFu, kHalf = 0x00020002u;
    uint32_t even = (a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes) + kHalf;
    uint32_t odd = ((a >> 8) & kLanes) + ((b >> 8) & kLanes) + ((c >> 8) & kLanes) + ((d >> 8) & kLanes) + kHalf;
    // The shift pushes the upper lane's low bits into the top of the lower lane; the mask removes
    // them.
    return ((even >> 2) & kLanes) | (((odd >> 2) & kLanes) << 8);
}

// One halving step from `src` into `dst` (already sized). Texels past an odd edge repeat the last row
// or column.
void Halve(const Texture& src, RenderTexture& dst) {
    static_assert(sizeof(Color32) == sizeof(uint32_t));
    const int sw = src.width(), sh = src.height(), dw = dst.width(), dh = dst.height();
    const Color32* in = src.pixels().data();
    Color32* out = dst.pixelData().data();
    // Columns whose 2 × 2 block lies inside the source; the rest clamp.
    const int inner = std::min(dw, sw / 2);
    for (int y = 0; y < dh; ++y) {
        const Color32* r0 = in + static_cast<std::size_t>(std::min(2 * y, sh - 1)) * sw;
        const Color32* r1 = in + static_cast<std::size_t>(std::min(2 * y + 1, sh - 1)) * sw;
        Color32* o = out + static_cast<std::size_t>(y) * dw;
        for (int x = 0; x < inner; ++x) {
            uint32_t m = MeanTexel(Word(r0[2 * x]), Word(r0[2 * x + 1]), Word(r1[2 * x]), Word(r1[2 * x + 1]));
            std::memcpy(static_cast<void*>(&o[x]), &m, sizeof m);
        }
        // With Downsample's sizes this runs only for a source one texel wide, where sw / 2 is 0
        // but dw is 1 and both columns clamp to 0.
        for (int x = inner; x < dw; ++x) {
            const int x0 = std::min(2 * x, sw - 1), x1 = std::min(2 * x + 1, sw - 1);
            o[x] = {Mean4(r0[x0].r, r0[x1].r, r1[x0].r, r1[x1].r), Mean4(r0[x0].g, r0[x1].g, r1[x0].g, r1[x1].g),
                    Mean4(r0[x0].b, r0[x1].b, r1[x0].b, r1[x1].b), Mean4(r0[x0].a, r0[x1].a, r1[x0].a, r1[x1].a)};
        }
    }
    dst.MarkChanged();
}
}  // namespace

bool PaintCoverage::Downsample(const std::shared_ptr<RenderTexture>& source, int steps,
                               std::shared_ptr<RenderTexture>& result) {
    // Comes before the checks so that a false return leaves no old texture behind; `source` and
    // `result` must be different variables, or this empties both.
    result.reset();
    if (!source || steps <= 0 || source->width() == 0 || source->height() == 0) return false;
    std::shared_ptr<RenderTexture> current = source;
    for (int i = 0; i < steps; ++i) {
        auto next = RenderTexture::GetTemporary(std::max(1, current->width() / 2), std::max(1, current->height() / 2));
        Halve(*current, *next);
        // The source stays the caller's; only intermediates go back to the pool, and only after
        // Halve has read them.
        if (current != source) RenderTexture::ReleaseTemporary(std::move(current));
        current = std::move(next);
    }
    result = std::move(current);
    return true;
}

std::shared_ptr<Texture2D> PaintCoverage::ReadBack(const RenderTexture& texture) { return texture.ReadBack(); }

int PaintCoverage::CountAlphaBelow(const Texture& texture, uint8_t threshold) {
    int count = 0;
    // The comparison is strict, so a threshold of 0 counts nothing and 255 leaves out only fully
    // opaque texels.
    for (const Color32& p : texture.pixels()) count += p.a < threshold;
    return count;
}

}  // namespace nf
