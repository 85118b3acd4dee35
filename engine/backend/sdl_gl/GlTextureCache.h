#pragma once
#include "engine/backend/sdl_gl/GlApi.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace nf {

// GPU copies of engine textures, keyed by Texture::id(). A texture is uploaded when first drawn and
// again whenever its version() changes (paintable textures after each paint: then only the blocks the
// paint changed); entries not drawn for a while are freed, so textures that no longer exist do not hold
// GPU memory.
class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture of `texture`: the picture a camera drew into it when there is one
    // (SetDrawnTexture), else its CPU pixels, uploaded as needed.
    GLuint Get(const Texture& texture);
    // What cameras drew into a render texture (GlRenderTargets), used in place of its CPU pixels; the
    // GL name stays owned by the caller.
    void SetDrawnTexture(uint64_t id, GLuint name) { m_Drawn[id] = name; }
    void ForgetDrawnTexture(uint64_t id) { m_Drawn.erase(id); }
    // 1×1 opaque white, for untextured draws.
    GLuint White();
    // Call once per rendered frame.
    void EndFrame();

    std::size_t size() const { return m_Entries.size(); }
    uint64_t uploads() const { return m_Uploads; }
    uint64_t uploadedBytes() const { return m_UploadedBytes; }

    // Uploads RGBA8 rows (bottom row first) into `name`, with the sampling of `filter` and `wrap`.
    static void Upload(GLuint name, int width, int height, const void* rgba, FilterMode filter, TextureWrapMode wrap);

private:
    struct Entry {
        GLuint name = 0;
        uint64_t version = 0;
        int width = 0;
        int height = 0;
        FilterMode filter = FilterMode::Bilinear;
        TextureWrapMode wrap = TextureWrapMode::Repeat;
        uint64_t lastUsedFrame = 0;
    };
    std::unordered_map<uint64_t, Entry> m_Entries;
    std::unordered_map<uint64_t, GLuint> m_Drawn;
    GLuint m_White = 0;
    uint64_t m_Frame = 0;
    uint64_t m_Uploads = 0;
    uint64_t m_UploadedBytes = 0;
    std::vector<TexelRect> m_Regions;  // Get's storage
};

}  // namespace nf
