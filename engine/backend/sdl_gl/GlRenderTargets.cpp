/*
 * Gives each render texture a GL texture of its own while all of them are drawn in one shared
 * multisampled framebuffer. Begin leaves that framebuffer bound, the caller draws, and End copies
 * the part the texture covers into its picture and returns to the screen. Pictures are registered
 * with the texture cache under the texture's id, and withdrawn there before their GL name is
 * deleted. EndFrame then frees what the frame no longer needs.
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

// The destructor still calls into the cache, so the cache must outlive this object; GlRenderer
// declares it earlier and so destroys it later.
GlRenderTargets::GlRenderTargets(GlTextureCache& textures) : m_Textures(textures) {}

GlRenderTargets::~GlRenderTargets() {
    for (auto& [id, p] : m_Pictures) Free(id, p);
    FreeDrawBuffers();
}

void GlRenderTargets::Free(uint64_t id, Picture& p) {
    m_Textures.ForgetDrawnTexture(id);
    glDeleteTextures(1, &p.name);
    p = Picture{};
}

void GlRenderTargets::FreeDrawBuffers() {
    if (!m_Draw.framebuffer) return;
    glDeleteFramebuffers(1, &m_Draw.framebuffer);
    glDeleteFramebuffers(1, &m_Draw.resolveFramebuffer);
    glDeleteRenderbuffers(1, &m_Draw.color);
    glDeleteRenderbuffers(1, &m_Draw.depth);
    m_Draw = DrawBuffers{};
}

bool GlRenderTargets::MakeDrawBuffers(int width, int height) {
    FreeDrawBuffers();
    // The driver is asked once and the answer kept: a limit of 8 gives 4 samples, a limit of 2
    // gives 2.
    if (m_Samples < 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        m_Samples = std::clamp(most, 0, kWantedSamples);
    }
    m_Draw.width = width;
    m_Draw.height = height;
    glGenRenderbuffers(1, &m_Draw.color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Draw.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &m_Draw.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Draw.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Samples, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &m_Draw.resolveFramebuffer);
    glGenFramebuffers(1, &m_Draw.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Draw.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Draw.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Draw.depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlRenderTargets::Begin(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return false;
    const int width = texture->width(), height = texture->height();
    // Each side grows on its own: 512x256 buffers and a 256x512 texture lead to 512x512. The new
    // sizes are worked out before MakeDrawBuffers resets m_Draw.
    if (!m_Draw.framebuffer || m_Draw.width < width || m_Draw.height < height) {
        if (!MakeDrawBuffers(std::max(width, m_Draw.width), std::max(height, m_Draw.height))) {
            Log::Error("Renderer: no framebuffer for the render texture {} ({}x{})", texture->name, width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            FreeDrawBuffers();
            return false;
        }
    }
    Picture& p = m_Pictures[texture->id()];
    // Free also clears the entry, so a resized texture enters the next branch and gets a new
    // picture under the same id.
    if (p.name && (p.width != width || p.height != height)) Free(texture->id(), p);
    if (!p.name) {
        p.texture = texture;
        p.width = width;
        p.height = height;
        glGenTextures(1, &p.name);
        GlTextureCache::Upload(p.name, width, height, nullptr, FilterMode::Bilinear, TextureWrapMode::Clamp);
        m_Textures.SetDrawnTexture(texture->id(), p.name);
    }
    m_DrewThisFrame = true;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Draw.framebuffer);
    return true;
}

void GlRenderTargets::End(const std::shared_ptr<RenderTexture>& texture) {
    const auto it = m_Pictures.find(texture->id());
    if (it != m_Pictures.end() && m_Draw.framebuffer) {
        const Picture& p = it->second;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Draw.resolveFramebuffer);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p.name, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Draw.framebuffer);
        // Resolving multisampled pixels needs equal source and target rectangles, so the copy is
        // 1:1 from the lower-left corner, even when the shared buffers are larger.
        glBlitFramebuffer(0, 0, p.width, p.height, 0, 0, p.width, p.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Detached so that the resolve framebuffer holds no reference to a picture that may be
        // deleted later.
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        texture->MarkDrawn();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderTargets::EndFrame() {
    for (auto it = m_Pictures.begin(); it != m_Pictures.end();) {
        // The weak pointer does not keep the texture alive, so its picture stays until the first
        // EndFrame after the last owner is gone.
        if (it->second.texture.expired()) {
            Free(it->first, it->second);
            it = m_Pictures.erase(it);
        } else {
            ++it;
        }
    }
    // A texture drawn every frame keeps the shared buffers; one frame without a successful Begin
    // releases them, and the next Begin makes them again.
    if (!m_DrewThisFrame) FreeDrawBuffers();
    m_DrewThisFrame = false;
}

}  // namespace nf
