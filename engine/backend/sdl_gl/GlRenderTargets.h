#pragma once
#include "engine/backend/sdl_gl/GlApi.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace nf {

class GlTextureCache;
class RenderTexture;

// The GPU side of the render textures cameras draw into. Cameras draw into one multisampled framebuffer
// with depth, shared by every texture (as large as the largest drawn), and each drawing is resolved into
// its texture's own plain GL texture, which the texture cache then hands to every draw that samples that
// texture (UI raw images, materials). So a texture drawn once costs its picture only: the shared buffers
// go at the end of a frame that drew into none, and a texture's picture lives as long as the texture.
class GlRenderTargets {
public:
    explicit GlRenderTargets(GlTextureCache& textures);
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // Binds the shared drawing framebuffer for `texture` (made, or made larger, as needed) and makes
    // the texture's picture; false when the driver cannot make them.
    bool Begin(const std::shared_ptr<RenderTexture>& texture);
    // Resolves what was drawn since Begin into the texture's picture, marks the texture drawn and binds
    // the screen again.
    void End(const std::shared_ptr<RenderTexture>& texture);
    // Frees the pictures of textures that are gone, and the shared buffers when nothing was drawn in
    // them this frame. Call once per rendered frame.
    void EndFrame();

    std::size_t size() const { return m_Pictures.size(); }

private:
    struct Picture {
        std::weak_ptr<RenderTexture> texture;
        int width = 0;
        int height = 0;
        GLuint name = 0;  // the resolved GL texture
    };
    // The multisampled colour and depth buffers every texture is drawn in.
    struct DrawBuffers {
        int width = 0;
        int height = 0;
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
        GLuint resolveFramebuffer = 0;
    };
    bool MakeDrawBuffers(int width, int height);
    void FreeDrawBuffers();
    void Free(uint64_t id, Picture& p);

    GlTextureCache& m_Textures;
    std::unordered_map<uint64_t, Picture> m_Pictures;
    DrawBuffers m_Draw;
    bool m_DrewThisFrame = false;
    int m_Samples = -1;
};

}  // namespace nf
