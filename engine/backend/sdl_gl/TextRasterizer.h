#pragma once
#include "engine/backend/sdl_gl/GlApi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace nf {

class TtfFontCache;

// Pieces of text drawn by SDL_ttf into GL textures (RGBA with the colour baked in, bottom row first like
// every engine texture), cached by font, size, colour and text; pieces not drawn for a while are freed.
class TextRasterizer {
public:
    struct Image {
        GLuint texture = 0;
        int width = 0;  // pixels
        int height = 0;
        uint64_t lastUsedFrame = 0;
    };

    explicit TextRasterizer(std::shared_ptr<TtfFontCache> fonts) : m_Fonts(std::move(fonts)) {}
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // `font` is a resource path ("" = default). Null for empty text or when no font can be opened.
    const Image* Get(const std::string& font, int pixelSize, const Color& color, const std::string& utf8);
    void EndFrame();

    // The piece's pixels, RGBA, top row first (no GL involved).
    bool Render(const std::string& font, int pixelSize, const Color& color, const std::string& utf8, int& width,
                int& height, std::vector<uint8_t>& rgba);

private:
    std::shared_ptr<TtfFontCache> m_Fonts;
    std::unordered_map<std::string, Image> m_Images;
    uint64_t m_Frame = 0;
};

}  // namespace nf
