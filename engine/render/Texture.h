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

// A rectangle of texels: x, y of its first (bottom-left) texel and its size.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const TexelRect&) const = default;
};

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

// CPU pixels of a texture, RGBA8, row 0 at the bottom (texture coordinate v = 0), as OpenGL takes them.
// A renderer keeps one GPU copy per texture (key: id()) and uploads again whenever version() differs
// from the version it uploaded. Writers that change only some texels say which (MarkChanged(region)):
// a renderer that holds the version from before those changes then uploads only the blocks of
// kChangeBlock × kChangeBlock texels they reached (ChangedRegions), and starts the count over
// (ForgetChanges).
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
    // Every texel may have changed.
    void MarkChanged() {
        ++m_Version;
        m_AllChanged = true;
    }
    // Only the texels of `region` changed (clipped to the texture).
    void MarkChanged(const TexelRect& region);

    static constexpr int kChangeBlock = 16;
    // What changed after version `since`, as rectangles of whole blocks (clipped to the texture), one
    // per run of changed blocks in a row of blocks; false when the changes since that version are not
    // known by region (a whole change, or `since` is not where the count started): then it all changed.
    bool ChangedRegions(uint64_t since, std::vector<TexelRect>& out) const;
    // Starts the count of changed regions over from this version. The change record is the renderer's
    // bookkeeping: it changes no texel, so a const texture may be told.
    void ForgetChanges() const;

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
    // The changes since version m_ChangesFrom: everything, or the blocks flagged (row by row).
    mutable uint64_t m_ChangesFrom = 0;
    mutable bool m_AllChanged = true;
    mutable bool m_AnyBlockChanged = false;
    mutable std::vector<uint8_t> m_ChangedBlocks;
};

}  // namespace nf
