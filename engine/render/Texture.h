#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace nf {

// An 8-bit RGBA texel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c);
    Color ToColor() const;
};

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

// CPU pixels of a texture, RGBA8, row 0 at the bottom (texture coordinate v = 0), as OpenGL takes them.
// A renderer keeps one GPU copy per texture (key: id()) and uploads again whenever version() differs
// from the version it uploaded.
class Texture {
public:
    Texture(int width, int height);
    virtual ~Texture() = default;
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    uint64_t id() const { return m_Id; }
    uint64_t version() const { return m_Version; }

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    const std::vector<Color32>& pixels() const { return m_Pixels; }
    // Direct access for bulk writers (painting, loaders); call MarkChanged() after writing.
    std::vector<Color32>& pixelData() { return m_Pixels; }
    Color32 Texel(int x, int y) const { return m_Pixels[static_cast<std::size_t>(y) * m_Width + x]; }
    // Sampled at texture coordinates with this texture's wrap mode and bilinear filtering.
    Color GetPixelBilinear(float u, float v) const;
    void MarkChanged() { ++m_Version; }

protected:
    // A texture of that size without a pixel store (pixels() is empty): one only a renderer draws into.
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels);
    // Resizes the pixel store, clearing it to transparent black.
    void Reallocate(int width, int height);

private:
    int m_Width;
    int m_Height;
    uint64_t m_Id;
    uint64_t m_Version = 1;
    std::vector<Color32> m_Pixels;
};

}  // namespace nf
