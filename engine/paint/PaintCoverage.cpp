#include "engine/paint/PaintCoverage.h"

#include <algorithm>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace nf {

namespace {
// One halving step from `src` into `dst` (already sized).
void Halve(const Texture& src, RenderTexture& dst) {
    const int sw = src.width(), sh = src.height(), dw = dst.width(), dh = dst.height();
    const uint8_t* in = reinterpret_cast<const uint8_t*>(src.pixels().data());
    uint8_t* out = reinterpret_cast<uint8_t*>(dst.pixelData().data());
    for (int y = 0; y < dh; ++y) {
        const int y0 = std::min(2 * y, sh - 1), y1 = std::min(2 * y + 1, sh - 1);
        const uint8_t* row0 = in + static_cast<std::size_t>(y0) * sw * 4;
        const uint8_t* row1 = in + static_cast<std::size_t>(y1) * sw * 4;
        uint8_t* o = out + static_cast<std::size_t>(y) * dw * 4;
        for (int x = 0; x < dw; ++x) {
            const int x0 = std::min(2 * x, sw - 1) * 4, x1 = std::min(2 * x + 1, sw - 1) * 4;
            for (int c = 0; c < 4; ++c)
                o[x * 4 + c] = static_cast<uint8_t>((row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c] + 2) >> 2);
        }
    }
    dst.MarkChanged();
}
}  // namespace

bool PaintCoverage::Downsample(const std::shared_ptr<RenderTexture>& source, int steps,
                               std::shared_ptr<RenderTexture>& result) {
    result.reset();
    if (!source || steps <= 0 || source->width() == 0 || source->height() == 0) return false;
    std::shared_ptr<RenderTexture> current = source;
    for (int i = 0; i < steps; ++i) {
        auto next = RenderTexture::GetTemporary(std::max(1, current->width() / 2), std::max(1, current->height() / 2));
        Halve(*current, *next);
        if (current != source) RenderTexture::ReleaseTemporary(std::move(current));
        current = std::move(next);
    }
    result = std::move(current);
    return true;
}

std::shared_ptr<Texture2D> PaintCoverage::ReadBack(const RenderTexture& texture) { return texture.ReadBack(); }

int PaintCoverage::CountAlphaBelow(const Texture& texture, uint8_t threshold) {
    int count = 0;
    for (const Color32& p : texture.pixels()) count += p.a < threshold;
    return count;
}

}  // namespace nf
