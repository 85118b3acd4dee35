#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace nf {

class Texture2D;

// A texture drawn into rather than loaded: paint textures and camera targets. Its CPU pixels are what
// the engine wrote (painting writes them directly and calls MarkChanged); a renderer drawing a camera
// into it keeps that picture on the GPU side.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
    // A camera's target whose picture lives on the renderer's side only: no CPU pixels are kept
    // (pixels() is empty and ReadBack gives an empty texture), so many of them cost no memory here.
    static std::shared_ptr<RenderTexture> CameraTarget(int width, int height);

    // A copy of the pixels as a new CPU-readable texture of the same size, without mipmaps.
    std::shared_ptr<Texture2D> ReadBack() const;
    // Copies `source`'s pixels, resizing this texture to match.
    void CopyFrom(const Texture& source);

    // How many times a renderer has drawn a camera into this texture (on its GPU side): the owner of a
    // camera that draws once, for a picture that does not change, switches it off after a drawing.
    uint64_t drawCount() const { return m_DrawCount; }
    void MarkDrawn() { ++m_DrawCount; }

    // Pooled textures for short-lived work (downsampling); give them back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);
    static std::size_t pooledCount();
    static void ClearPool();

private:
    RenderTexture(int width, int height, WithoutPixels);
    uint64_t m_DrawCount = 0;
};

}  // namespace nf
