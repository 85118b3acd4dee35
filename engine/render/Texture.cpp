/*
 * Holds a texture's pixels, samples them bilinearly, and records which square blocks of texels
 * changed so that a copy can be refreshed in part. Marking a region raises the version and flags
 * its blocks; a reader asks for the rectangles changed since the version it holds, then calls
 * ForgetChanges to start a new record. A texture has one such record, so it answers only for the
 * version at the last reset.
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
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
// Needs size > 0. For size 4, index -1 becomes 0 when clamped and 3 otherwise, since % keeps the
// negative sign and size is added back.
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

// The copy gets its own id and does not take over the source's change record.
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
    // The block grid depends on the size, so it is dropped here and rebuilt by the next region
    // that needs it.
    m_ChangedBlocks.clear();
    m_AnyBlockChanged = false;
    MarkChanged();
}

void Texture::MarkChanged(const TexelRect& region) {
    // The version rises even if the region turns out to lie outside the texture.
    ++m_Version;
    if (m_AllChanged) return;
    const int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
    const int x1 = std::min(region.x + region.width, m_Width), y1 = std::min(region.y + region.height, m_Height);
    if (x0 >= x1 || y0 >= y1) return;
    const int blocksX = (m_Width + kChangeBlock - 1) / kChangeBlock;
    if (m_ChangedBlocks.empty())
        m_ChangedBlocks.assign(static_cast<std::size_t>(blocksX) * ((m_Height + kChangeBlock - 1) / kChangeBlock), 0);
    // x1 and y1 are exclusive, so subtracting 1 keeps a region ending on a block edge from
    // flagging the next block.
    for (int by = y0 / kChangeBlock; by <= (y1 - 1) / kChangeBlock; ++by)
        for (int bx = x0 / kChangeBlock; bx <= (x1 - 1) / kChangeBlock; ++bx)
            m_ChangedBlocks[static_cast<std::size_t>(by) * blocksX + bx] = 1;
    m_AnyBlockChanged = true;
}

bool Texture::ChangedRegions(uint64_t since, std::vector<TexelRect>& out) const {
    out.clear();
    // False means the caller must refresh everything; true with an empty list means nothing was
    // flagged.
    if (m_AllChanged || since != m_ChangesFrom) return false;
    if (!m_AnyBlockChanged) return true;
    const int blocksX = (m_Width + kChangeBlock - 1) / kChangeBlock;
    const int blocksY = (m_Height + kChangeBlock - 1) / kChangeBlock;
    for (int by = 0; by < blocksY; ++by) {
        const uint8_t* row = m_ChangedBlocks.data() + static_cast<std::size_t>(by) * blocksX;
        for (int bx = 0; bx < blocksX;) {
            if (!row[bx]) {
                ++bx;
                continue;
            }
            // Neighbouring flagged blocks in a row merge into one rectangle, trimmed at the
            // texture's edges.
            const int first = bx;
            while (bx < blocksX && row[bx]) ++bx;
            const int x = first * kChangeBlock, y = by * kChangeBlock;
            out.push_back({x, y, std::min(bx * kChangeBlock, m_Width) - x, std::min(y + kChangeBlock, m_Height) - y});
        }
    }
    return true;
}

void Texture::ForgetChanges() const {
    m_ChangesFrom = m_Version;
    m_AllChanged = false;
    if (m_AnyBlockChanged) std::fill(m_ChangedBlocks.begin(), m_ChangedBlocks.end(), uint8_t{0});
    m_AnyBlockChanged = false;
}

Color Texture::GetPixelBilinear(float u, float v) const {
    if (m_Width == 0 || m_Height == 0) return Color::Clear();
    // Texel centres lie at half steps: with width 4, u = 0.5 gives x = 1.5, an even blend of
    // texels 1 and 2.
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
