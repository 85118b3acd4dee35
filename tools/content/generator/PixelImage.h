#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace nf::content {

// An RGBA picture being drawn, saved as PNG. Pixel (0, 0) is the top-left, as in the file.
// Shapes are drawn from signed distance functions in pixels (negative inside), antialiased over one
// pixel and blended over what is there.
class PixelImage {
public:
    using Distance = std::function<float(const Vector2& p)>;

    PixelImage(int width, int height, const Color& fill = Color::Clear());

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    void Set(int x, int y, const Color& c) { m_Pixels[Index(x, y)] = c; }
    // Blends c over the pixel with the given coverage (0…1).
    void Blend(int x, int y, const Color& c, float coverage);
    // Every pixel inside the distance function, in colour c.
    void Fill(const Distance& shape, const Color& c);
    // Every pixel inside, coloured by position.
    void Fill(const Distance& shape, const std::function<Color(const Vector2& p)>& paint);

    // Writes an 8-bit RGBA PNG; an error message when the file cannot be written.
    std::optional<std::string> SavePng(const std::filesystem::path& file) const;

    // Signed distances of common shapes.
    static Distance Circle(const Vector2& centre, float radius);
    static Distance RoundedBox(const Vector2& centre, const Vector2& halfSize, float radius);
    static Distance Capsule(const Vector2& a, const Vector2& b, float radius);
    static Distance PolygonShape(std::vector<Vector2> corners);
    static Distance Union(Distance a, Distance b);
    static Distance Subtract(Distance a, Distance b);

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x); }
    int m_Width;
    int m_Height;
    std::vector<Color> m_Pixels;
};

}  // namespace nf::content
