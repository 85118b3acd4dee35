/*
 * Keeps a GL copy of each drawn texture in step with its CPU pixels. Get prefers a camera's
 * picture, then a copy that is still current, and otherwise uploads the changed regions, the whole
 * picture or a fresh allocation. Get stamps entries with the frame counter that EndFrame advances,
 * and EndFrame frees those left unstamped too long.
 */
#include "engine/backend/sdl_gl/GlTextureCache.h"

namespace nf {

namespace {
// Frames a texture may go undrawn before its GPU copy is freed.
constexpr uint64_t kEvictAfterFrames = 300;

GLint MinFilter(FilterMode filter) {
    switch (filter) {
        case FilterMode::Point: return GL_NEAREST;
        case FilterMode::Bilinear: return GL_LINEAR;
        case FilterMode::Trilinear: return GL_LINEAR_MIPMAP_LINEAR;
    }
    return GL_LINEAR;
}
}  // namespace

// Needs the GL context still current, so the cache has to go before the window. Names in m_Drawn
// belong to the caller and are left alone.
GlTextureCache::~GlTextureCache() {
    for (auto& [id, e] : m_Entries) glDeleteTextures(1, &e.name);
    if (m_White) glDeleteTextures(1, &m_White);
}

// Leaves `name` bound. Null `rgba` allocates storage with undefined contents.
void GlTextureCache::Upload(GLuint name, int width, int height, const void* rgba, FilterMode filter,
                            TextureWrapMode wrap) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    GLint wrapMode = wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    // Trilinear minification samples the smaller levels; without them the texture would be
    // incomplete.
    if (filter == FilterMode::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
}

GLuint GlTextureCache::Get(const Texture& texture) {
    // This return skips the stamp below, so an older copy of the CPU pixels ages out while the
    // camera's picture is in use.
    if (const auto drawn = m_Drawn.find(texture.id()); drawn != m_Drawn.end()) return drawn->second;
    Entry& e = m_Entries[texture.id()];
    e.lastUsedFrame = m_Frame;
    if (e.name && e.version == texture.version() && e.filter == texture.filterMode && e.wrap == texture.wrapMode)
        return e.name;
    if (!e.name) glGenTextures(1, &e.name);
    const void* data = texture.pixels().empty() ? nullptr : texture.pixels().data();
    const std::size_t texelBytes = sizeof(Color32);
    // Storage is reused only when size and sampling are unchanged; a change of filter or wrap
    // needs Upload, which sets the parameters. A new entry has size 0×0, so a texture with pixels
    // goes there too.
    if (e.width == texture.width() && e.height == texture.height() && e.filter == texture.filterMode &&
        e.wrap == texture.wrapMode && data) {
        glBindTexture(GL_TEXTURE_2D, e.name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (texture.ChangedRegions(e.version, m_Regions)) {
            // Rows of the regions are read out of the whole picture.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, e.width);
            for (const TexelRect& r : m_Regions) {
                // `data` stays at the start of the picture and GL finds the region: with rows of
                // 64 texels, x = 8 and y = 2 start at texel 2 × 64 + 8 = 136.
                glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.x);
                glPixelStorei(GL_UNPACK_SKIP_ROWS, r.y);
                glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, data);
                m_UploadedBytes += static_cast<uint64_t>(r.width) * r.height * texelBytes;
            }
            // Unpack settings belong to the context, not the texture; left set, they would shift
            // the source of later uploads.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, e.width, e.height, GL_RGBA, GL_UNSIGNED_BYTE, data);
            m_UploadedBytes += static_cast<uint64_t>(e.width) * e.height * texelBytes;
        }
        // The calls above change level 0 only, so the smaller levels are rebuilt from it.
        if (e.filter == FilterMode::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        Upload(e.name, texture.width(), texture.height(), data, texture.filterMode, texture.wrapMode);
        if (data) m_UploadedBytes += static_cast<uint64_t>(texture.width()) * texture.height() * texelBytes;
    }
    texture.ForgetChanges();
    e.version = texture.version();
    e.width = texture.width();
    e.height = texture.height();
    e.filter = texture.filterMode;
    e.wrap = texture.wrapMode;
    ++m_Uploads;
    return e.name;
}

// Made on first use and held outside m_Entries, so EndFrame never evicts it.
GLuint GlTextureCache::White() {
    if (!m_White) {
        const unsigned char white[4] = {255, 255, 255, 255};
        glGenTextures(1, &m_White);
        Upload(m_White, 1, 1, white, FilterMode::Point, TextureWrapMode::Repeat);
    }
    return m_White;
}

void GlTextureCache::EndFrame() {
    ++m_Frame;
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        // An entry last used in frame 10 is kept at 310 and freed at 311.
        if (m_Frame - it->second.lastUsedFrame > kEvictAfterFrames) {
            glDeleteTextures(1, &it->second.name);
            it = m_Entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace nf
