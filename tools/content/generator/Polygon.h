#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace nf::content {

// A simple closed polygon in a plane, as a list of corners. Content outlines use (x, y) with y up;
// placed on the board, x stays x and y becomes world z. Counter-clockwise means a positive area.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<Vector2> points) : m_Points(std::move(points)) {}

    const std::vector<Vector2>& points() const { return m_Points; }
    std::size_t size() const { return m_Points.size(); }
    const Vector2& operator[](std::size_t i) const { return m_Points[i]; }
    // Corner i + offset, wrapping around.
    const Vector2& At(std::ptrdiff_t i) const;

    double SignedArea() const;
    Vector2 Min() const;
    Vector2 Max() const;
    bool Contains(const Vector2& p) const;
    // True when no two non-adjacent sides touch.
    bool IsSimple() const;

    Polygon CounterClockwise() const;
    Polygon Transformed(float scale, const Vector2& offset) const;
    Polygon Scaled(const Vector2& scale) const;
    // Turned counter-clockwise about the origin.
    Polygon Rotated(float degrees) const;
    Polygon Moved(const Vector2& offset) const;
    // Corners closer than `distance` to the previous kept corner are dropped.
    Polygon WithoutCloseCorners(float distance) const;

    // Closest distance from p to the segment a-b.
    static float SegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b);
    // Proper crossing or touching of two segments, ignoring shared end points.
    static bool SegmentsIntersect(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d);

private:
    std::vector<Vector2> m_Points;
};

}  // namespace nf::content
