#pragma once
#include "engine/backend/sdl_gl/GlApi.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace nf {

class GlTextureCache;
class RenderTexture;

// The GPU side of the render textures cameras draw into. Per texture: a multisampled framebuffer with
// depth that the camera draws in, resolved into a plain GL texture, which the texture cache then hands
// to every draw that samples that texture (UI raw images, materials). An entry lives as long as its
// texture does.
class GlRenderTargets {
public:
    explicit GlRenderTargets(GlTextureCache& textures);
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // Binds the drawing framebuffer of `texture` (made, or remade at a new size, as needed); false when
    // the driver cannot make one.
    bool Begin(const std::shared_ptr<RenderTexture>& texture);
    // Resolves what was drawn since Begin into the texture's picture, marks the texture drawn and binds
    // the screen again.
    void End(const std::shared_ptr<RenderTexture>& texture);
    // Frees the targets of textures that are gone. Call once per rendered frame.
    void EndFrame();

    std::size_t size() const { return m_Targets.size(); }

private:
    struct Target {
        std::weak_ptr<RenderTexture> texture;
        int width = 0;
        int height = 0;
        GLuint drawFramebuffer = 0;
        GLuint colorBuffer = 0;  // multisampled
        GLuint depthBuffer = 0;
        GLuint resolveFramebuffer = 0;
        GLuint picture = 0;  // the resolved GL texture
    };
    bool Make(Target& t, int width, int height);
    void Free(uint64_t id, Target& t);

    GlTextureCache& m_Textures;
    std::unordered_map<uint64_t, Target> m_Targets;
    int m_Samples = -1;
};

}  // namespace nf
