/*
 * Gives each render texture a pair of framebuffers: a multisampled one to draw in and a plain one
 * whose colour is a GL texture. Begin makes or remakes the pair and binds the first, the caller
 * draws, and End copies the result into the second and returns to the screen. The picture is
 * registered with the texture cache when made and withdrawn when freed. Targets are keyed by
 * texture id and hold only a weak reference, which EndFrame uses to find the ones to release.
 */
#include "engine/backend/sdl_gl/GlRenderTargets.h"

#include <algorithm>

#include "engine/backend/sdl_gl/GlTextureCache.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

namespace nf {

namespace {
constexpr GLint kWantedSamples = 4;
}

GlRenderTargets::GlRenderTargets(GlTextureCache& textures) : m_Textures(textures) {}

GlRenderTargets::~GlRenderTargets() {
    for (auto& [id, t] : m_Targets) Free(id, t);
}

void GlRenderTargets::Free(uint64_t id, Target& t) {
    // The texture cache must drop the picture before its GL name is deleted, or it could hand out
    // a dead name.
    m_Textures.ForgetDrawnTexture(id);
    glDeleteFramebuffers(1, &t.drawFramebuffer);
    glDeleteFramebuffers(1, &t.resolveFramebuffer);
    glDeleteRenderbuffers(1, &t.colorBuffer);
    glDeleteRenderbuffers(1, &t.depthBuffer);
    glDeleteTextures(1, &t.picture);
    // Zeroed names tell Begin that the target has to be made again.
    t = Target{};
}

bool GlRenderTargets::Make(Target& t, int width, int height) {
    // A negative count means the driver has not been asked yet. The answer is capped: a limit of 8
    // gives 4 samples, a limit of 2 gives 2.
    if (m_Samples < 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        m_Samples = std::clamp(most, 0, kWantedSamples);
    }
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.picture);
    // Null pixels reserve storage without filling it; the first resolve supplies the picture.
    GlTextureCache::Upload(t.picture, width, height, nullptr, FilterMode::Bilinear, TextureWrapMode::Clamp);
    glGenFramebuffers(1, &t.resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.picture, 0);

    glGenRenderbuffers(1, &t.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, t.colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &t.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthBuffer);
    // Depth uses the same sample count as colour, which a complete framebuffer requires.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &t.drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.drawFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // The check covers the drawing framebuffer, which was bound last.
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlRenderTargets::Begin(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return false;
    Target& t = m_Targets[texture->id()];
    // Storage has a fixed size, so a resized texture loses its old target and gets a new one
    // below.
    if (t.drawFramebuffer && (t.width != texture->width() || t.height != texture->height())) Free(texture->id(), t);
    if (!t.drawFramebuffer) {
        t.texture = texture;
        if (!Make(t, texture->width(), texture->height())) {
            Log::Error("Renderer: no framebuffer for the render texture {} ({}x{})",
                       texture->name, texture->width(), texture->height());
            // The screen is bound again before the failed target is deleted, and erasing the entry
            // lets a later Begin try afresh.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Free(texture->id(), t);
            m_Targets.erase(texture->id());
            return false;
        }
        m_Textures.SetDrawnTexture(texture->id(), t.picture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.drawFramebuffer);
    return true;
}

void GlRenderTargets::End(const std::shared_ptr<RenderTexture>& texture) {
    const auto it = m_Targets.find(texture->id());
    if (it != m_Targets.end()) {
        const Target& t = it->second;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, t.drawFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.resolveFramebuffer);
        // Resolving multisampled colour needs equal source and destination sizes. Depth is not
        // copied, since only the colour is sampled later.
        glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        texture->MarkDrawn();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderTargets::EndFrame() {
    for (auto it = m_Targets.begin(); it != m_Targets.end();) {
        // The map does not keep textures alive, so an expired reference means the last owner has
        // let go.
        if (it->second.texture.expired()) {
            Free(it->first, it->second);
            it = m_Targets.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace nf
