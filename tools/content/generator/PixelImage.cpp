/*
 * Rasterises shapes into an array of float colours and encodes the result as a PNG. The shape
 * makers return functions giving the signed distance from a pixel position to an outline, and
 * these can be combined before drawing. Fill samples such a function at the pixel centres, turns
 * distance into coverage and passes it to Blend, so later fills lie over earlier ones.
 */
#include "tools/content/generator/PixelImage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace nf::content {

PixelImage::PixelImage(int width, int height, const Color& fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void PixelImage::Blend(int x, int y, const Color& c, float coverage) {
    // Pixels off the picture are skipped here, so a shape may run past the border; Index itself
    // checks nothing.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0) return;
    Color& d = m_Pixels[Index(x, y)];
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    const float outA = a + d.a * (1 - a);
    // Both layers are clear, and the divisions below would be by zero.
    if (outA <= 0) {
        d = Color::Clear();
        return;
    }
    // Colours are stored unmultiplied, hence the division: half-covered white over a clear pixel
    // stays white with alpha 0.5, while over opaque black it becomes 0.5 grey with alpha 1.
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

void PixelImage::Fill(const Distance& shape, const Color& c) {
    Fill(shape, [&c](const Vector2&) { return c; });
}

void PixelImage::Fill(const Distance& shape, const std::function<Color(const Vector2& p)>& paint) {
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // A distance of -0.5 or less covers the pixel fully, 0 covers half of it and 0.5 or
            // more leaves it alone.
            const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage > 0) Blend(x, y, paint(p), coverage);
        }
}

std::optional<std::string> PixelImage::SavePng(const std::filesystem::path& file) const {
    std::vector<unsigned char> bytes(m_Pixels.size() * 4);
    for (std::size_t i = 0; i < m_Pixels.size(); ++i) {
        const Color& c = m_Pixels[i];
        // Channels are clamped before scaling so that the byte cannot wrap; 0.5 gives 127.5, which
        // rounds to 128.
        const float channels[4] = {c.r, c.g, c.b, c.a};
        for (int k = 0; k < 4; ++k)
            bytes[i * 4 + static_cast<std::size_t>(k)] =
                static_cast<unsigned char>(std::lround(std::clamp(channels[k], 0.0f, 1.0f) * 255.0f));
    }
    if (!stbi_write_png(file.string().c_str(), m_Width, m_Height, 4, bytes.data(), m_Width * 4))
        return "cannot write " + file.string();
    return std::nullopt;
}

PixelImage::Distance PixelImage::Circle(const Vector2& centre, float radius) {
    return [=](const Vector2& p) { return glm::distance(p, centre) - radius; };
}

PixelImage::Distance PixelImage::RoundedBox(const Vector2& centre, const Vector2& halfSize, float radius) {
    return [=](const Vector2& p) {
        // With half size (10, 5) and radius 2, the point (10, 0) gives q = (2, -3) and distance 0,
        // while the sharp corner (10, 5) gives 0.83, outside.
        const Vector2 q = glm::abs(p - centre) - halfSize + Vector2(radius);
        return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

PixelImage::Distance PixelImage::Capsule(const Vector2& a, const Vector2& b, float radius) {
    return [=](const Vector2& p) {
        const Vector2 ab = b - a;
        // The floor on the squared length keeps equal end points from dividing by zero; the
        // capsule is then a circle.
        const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        return glm::distance(p, a + ab * t) - radius;
    };
}

PixelImage::Distance PixelImage::PolygonShape(std::vector<Vector2> corners) {
    // The nearest side gives the size of the distance, an even-odd crossing count its sign, so the
    // winding does not matter.
    return [corners = std::move(corners)](const Vector2& p) {
        float best = std::numeric_limits<float>::max();
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vector2& a = corners[i];
            const Vector2& b = corners[j];
            const Vector2 ab = b - a;
            const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
            best = std::min(best, glm::distance(p, a + ab * t));
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -best : best;
    };
}

PixelImage::Distance PixelImage::Union(Distance a, Distance b) {
    return [a = std::move(a), b = std::move(b)](const Vector2& p) { return std::min(a(p), b(p)); };
}

PixelImage::Distance PixelImage::Subtract(Distance a, Distance b) {
    // A point 3 deep in a and 2 deep in b gets max(-3, 2) = 2, outside.
    return [a = std::move(a), b = std::move(b)](const Vector2& p) { return std::max(a(p), -b(p)); };
}

}  // namespace nf::content
