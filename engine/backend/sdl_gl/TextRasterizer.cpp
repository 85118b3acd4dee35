/*
 * Draws strings into GL textures and keeps them from frame to frame. Get looks a piece up by a
 * composed key; on a miss it has Render produce the pixels through SDL_ttf, flips the rows and
 * uploads them. Get stamps pieces with m_Frame and EndFrame advances it, so unused pieces age by
 * calls to EndFrame, not by time. Get, EndFrame and the destructor need the GL context current,
 * while Render makes no GL calls.
 */
#include "engine/backend/sdl_gl/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/sdl_gl/GlTextureCache.h"
#include "engine/backend/sdl_gl/TtfFontCache.h"

namespace nf {

namespace {
// A piece last used in frame 10 survives the EndFrame that moves the counter to 130 (130 - 10 =
// 120) and is freed by the next one.
constexpr uint64_t kEvictAfterFrames = 120;

// Clamped first, since a value outside 0..1 would not fit the byte; 0.5 becomes 127.5 and rounds
// to 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

TextRasterizer::~TextRasterizer() {
    for (auto& [key, image] : m_Images) glDeleteTextures(1, &image.texture);
}

bool TextRasterizer::Render(const std::string& font, int pixelSize, const Color& color, const std::string& utf8,
                            int& width, int& height, std::vector<uint8_t>& rgba) {
    if (utf8.empty()) return false;
    TTF_Font* f = m_Fonts->Get(font, pixelSize);
    if (!f) return false;
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, utf8.c_str(), c);
    if (!rendered) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!converted) return false;
    width = converted->w;
    height = converted->h;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    rgba.resize(row * static_cast<std::size_t>(height));
    // Surface rows may be padded, so pitch can exceed width * 4; copying row by row packs them
    // tightly.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * row,
                    static_cast<const uint8_t*>(converted->pixels) + static_cast<std::size_t>(y) * converted->pitch, row);
    SDL_FreeSurface(converted);
    return width > 0 && height > 0;
}

const TextRasterizer::Image* TextRasterizer::Get(const std::string& font, int pixelSize, const Color& color,
                                                 const std::string& utf8) {
    std::string key = font;
    // The separators keep path and size apart: without them "a1" at size 2 and "a" at size 12
    // would start alike.
    key += '\x1f' + std::to_string(pixelSize) + '\x1f';
    for (float v : {color.r, color.g, color.b, color.a}) key += static_cast<char>(Channel(v));
    key += utf8;
    if (auto it = m_Images.find(key); it != m_Images.end()) {
        it->second.lastUsedFrame = m_Frame;
        return &it->second;
    }
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!Render(font, pixelSize, color, utf8, width, height, rgba)) return nullptr;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(rgba.size());
    // With a height of 3, row 0 lands in row 2 and row 2 in row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row,
                    rgba.data() + static_cast<std::size_t>(y) * row, row);
    Image image;
    image.width = width;
    image.height = height;
    image.lastUsedFrame = m_Frame;
    glGenTextures(1, &image.texture);
    GlTextureCache::Upload(image.texture, width, height, bottomUp.data(), FilterMode::Bilinear, TextureWrapMode::Clamp);
    // Map nodes stay put when others are added, so the pointer holds until EndFrame evicts the
    // piece.
    return &(m_Images[key] = image);
}

void TextRasterizer::EndFrame() {
    ++m_Frame;
    for (auto it = m_Images.begin(); it != m_Images.end();) {
        if (m_Frame - it->second.lastUsedFrame > kEvictAfterFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = m_Images.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace nf
