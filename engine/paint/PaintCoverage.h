#pragma once
#include <cstdint>
#include <memory>

namespace nf {

class RenderTexture;
class Texture;
class Texture2D;

// Measuring paint: box-filter downsampling, read-back to CPU pixels and texel counting.
class PaintCoverage {
public:
    // Halves `source` in both dimensions `steps` times (integer division, each texel the rounded
    // mean of the 2 × 2 texels above it) through temporary render textures. Returns true when it made
    // a temporary — the result, in `result` — which the caller gives back with
    // RenderTexture::ReleaseTemporary; false (result empty) when steps ≤ 0 or there is no source.
    // A dimension already at one texel stays at one, so the result is never empty.
    static bool Downsample(const std::shared_ptr<RenderTexture>& source, int steps, std::shared_ptr<RenderTexture>& result);
    // A new CPU-readable copy of the pixels, at the texture's own size.
    static std::shared_ptr<Texture2D> ReadBack(const RenderTexture& texture);
    // Texels whose alpha is below `threshold` (0..255).
    static int CountAlphaBelow(const Texture& texture, uint8_t threshold);
};

}  // namespace nf
