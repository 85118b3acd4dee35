/*
 * Measures, tests and reshapes closed polygons held as corner lists whose last corner joins the
 * first. The reshaping methods leave the polygon as it is and return a new one, so calls can be
 * chained. Area and orientation come from cross products, and the side tests build on the same
 * product, computed in double to keep near-zero results meaningful.
 */
#include "tools/content/generator/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nf::content {

namespace {

// Positive when b lies left of the line from o to a: (0, 0), (1, 0), (0, 1) gives 1.
double Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

bool SamePoint(const Vector2& a, const Vector2& b) { return glm::distance(a, b) < 1e-5f; }

// Tests the bounding box alone, so the caller must already know that p is on the line through a
// and b.
bool OnSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
    return std::min(a.x, b.x) - 1e-6f <= p.x && p.x <= std::max(a.x, b.x) + 1e-6f &&
           std::min(a.y, b.y) - 1e-6f <= p.y && p.y <= std::max(a.y, b.y) + 1e-6f;
}

}  // namespace

const Vector2& Polygon::At(std::ptrdiff_t i) const {
    const auto n = static_cast<std::ptrdiff_t>(m_Points.size());
    // The remainder of a negative index is negative in C++, so n is added back: with four corners,
    // -1 becomes 3. The polygon must have a corner.
    return m_Points[static_cast<std::size_t>(((i % n) + n) % n)];
}

double Polygon::SignedArea() const {
    double area = 0;
    for (std::size_t i = 0; i < m_Points.size(); ++i) {
        const Vector2& a = m_Points[i];
        const Vector2& b = m_Points[(i + 1) % m_Points.size()];
        // Shoelace sum, twice the area: the counter-clockwise unit square adds up to 2. No corners
        // give 0.
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return area / 2;
}

Vector2 Polygon::Min() const {
    // Without corners the extreme start value is returned, so Min is then greater than Max.
    Vector2 m(std::numeric_limits<float>::max());
    for (const Vector2& p : m_Points) m = glm::min(m, p);
    return m;
}

Vector2 Polygon::Max() const {
    Vector2 m(std::numeric_limits<float>::lowest());
    for (const Vector2& p : m_Points) m = glm::max(m, p);
    return m;
}

bool Polygon::Contains(const Vector2& p) const {
    bool inside = false;
    for (std::size_t i = 0, j = m_Points.size() - 1; i < m_Points.size(); j = i++) {
        const Vector2& a = m_Points[i];
        const Vector2& b = m_Points[j];
        // A level side fails the first test, so the slope division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool Polygon::IsSimple() const {
    const std::size_t n = m_Points.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            // Neighbouring sides share a corner, and the first and last sides are neighbours too.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (SegmentsIntersect(m_Points[i], m_Points[(i + 1) % n], m_Points[j], m_Points[(j + 1) % n])) return false;
        }
    return true;
}

Polygon Polygon::CounterClockwise() const {
    if (SignedArea() >= 0) return *this;
    // Reversing also makes the former last corner the first one. A zero area is left in its order.
    std::vector<Vector2> reversed(m_Points.rbegin(), m_Points.rend());
    return Polygon(std::move(reversed));
}

Polygon Polygon::Transformed(float scale, const Vector2& offset) const {
    std::vector<Vector2> out;
    out.reserve(m_Points.size());
    // Scales before moving: (1, 2) with scale 2 and offset (3, 0) becomes (5, 4).
    for (const Vector2& p : m_Points) out.push_back(p * scale + offset);
    return Polygon(std::move(out));
}

Polygon Polygon::Scaled(const Vector2& scale) const {
    std::vector<Vector2> out;
    out.reserve(m_Points.size());
    // A negative factor on one axis mirrors the outline and so flips its winding.
    for (const Vector2& p : m_Points) out.push_back(p * scale);
    return Polygon(std::move(out));
}

Polygon Polygon::Rotated(float degrees) const {
    const float a = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    std::vector<Vector2> out;
    out.reserve(m_Points.size());
    for (const Vector2& p : m_Points) out.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
    return Polygon(std::move(out));
}

Polygon Polygon::Moved(const Vector2& offset) const { return Transformed(1, offset); }

Polygon Polygon::WithoutCloseCorners(float distance) const {
    // Distances run from the last kept corner: at spacing 1, corners at 0, 0.6 and 1.2 keep 0 and
    // 1.2. The tail is then checked against the first corner, but that step stops at three
    // corners.
    std::vector<Vector2> kept;
    for (const Vector2& p : m_Points)
        if (kept.empty() || glm::distance(kept.back(), p) >= distance) kept.push_back(p);
    while (kept.size() > 3 && glm::distance(kept.back(), kept.front()) < distance) kept.pop_back();
    return Polygon(std::move(kept));
}

float Polygon::SegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of no length counts as the point a.
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

bool Polygon::SegmentsIntersect(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    // The segments cross properly when the ends of each lie strictly on opposite sides of the
    // other; a zero product means an end on the other's line, handled below.
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Segments that share an end point meet there by construction; only other contacts count.
    if (SamePoint(a, c) || SamePoint(a, d) || SamePoint(b, c) || SamePoint(b, d)) return false;
    const double eps = 1e-9;
    if (std::abs(d1) < eps && OnSegment(a, c, d)) return true;
    if (std::abs(d2) < eps && OnSegment(b, c, d)) return true;
    if (std::abs(d3) < eps && OnSegment(c, a, b)) return true;
    if (std::abs(d4) < eps && OnSegment(d, a, b)) return true;
    return false;
}

}  // namespace nf::content
