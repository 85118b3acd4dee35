/*
 * Stores and samples RGBA texels and gives each texture object its own id. Reallocate sizes the
 * store to width times height and raises the version, so renderers notice the new contents.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace nf {

namespace {
uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
// Rounds to nearest after clamping: 0.5 becomes 127.5 and then 128, where a plain cast would give
// 127.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
// Needs a size above zero. In C++ the remainder keeps the sign, so for size 4 index -1 gives -1
// and is moved to 3.
int WrapIndex(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(i, 0, size - 1);
    int m = i % size;
    return m < 0 ? m + size : m;
}
}  // namespace

Color32 Color32::From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Texture::Texture(int width, int height) : m_Width(0), m_Height(0), m_Id(NextTextureId()) { Reallocate(width, height); }

Texture::Texture(int width, int height, WithoutPixels)
    : m_Width(std::max(0, width)), m_Height(std::max(0, height)), m_Id(NextTextureId()) {}

// The copy takes a fresh id, because renderers key their GPU copies by it; sharing one would mix
// up the two textures.
Texture::Texture(const Texture& other)
    : name(other.name),
      filterMode(other.filterMode),
      wrapMode(other.wrapMode),
      m_Width(other.m_Width),
      m_Height(other.m_Height),
      m_Id(NextTextureId()),
      m_Pixels(other.m_Pixels) {}

void Texture::Reallocate(int width, int height) {
    m_Width = std::max(0, width);
    m_Height = std::max(0, height);
    m_Pixels.assign(static_cast<std::size_t>(m_Width) * m_Height, Color32{});
    MarkChanged();
}

Color Texture::GetPixelBilinear(float u, float v) const {
    if (m_Width == 0 || m_Height == 0) return Color::Clear();
    // Texel centres lie at half coordinates. With width 4, u = 0.5 gives x = 1.5, an equal mix of
    // texels 1 and 2; u = 0 gives -0.5, which mixes texels 3 and 0 under Repeat.
    float x = u * m_Width - 0.5f, y = v * m_Height - 0.5f;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    auto at = [&](int xi, int yi) {
        return Texel(WrapIndex(xi, m_Width, wrapMode), WrapIndex(yi, m_Height, wrapMode)).ToColor();
    };
    Color bottom = Lerp(at(x0, y0), at(x0 + 1, y0), fx);
    Color top = Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return Lerp(bottom, top, fy);
}

}  // namespace nf
