#pragma once
#include <array>

#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace nf {

// 2D affine maps of the UI (column-major, homogeneous): the x/y part of a transform matrix, its z dropped
// (UI is drawn flat, seen straight on).
using Affine2D = glm::mat3;

inline Affine2D ToAffine2D(const Matrix4& m) {
    return Affine2D(m[0][0], m[0][1], 0, m[1][0], m[1][1], 0, m[3][0], m[3][1], 1);
}
inline Vector2 Apply(const Affine2D& m, const Vector2& p) { return Vector2(m * glm::vec3(p, 1.0f)); }

// Corners of a rect in the order bottom-left, top-left, top-right, bottom-right.
using Corners = std::array<Vector2, 4>;
inline Corners CornersOf(const Rect& r) {
    return {Vector2(r.x, r.y), Vector2(r.x, r.yMax()), Vector2(r.xMax(), r.yMax()), Vector2(r.xMax(), r.y)};
}
inline Corners Apply(const Affine2D& m, const Corners& c) {
    return {Apply(m, c[0]), Apply(m, c[1]), Apply(m, c[2]), Apply(m, c[3])};
}
inline Rect BoundsOf(const Corners& c) {
    Vector2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    Vector2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    return Rect::MinMax(lo, hi);
}

}  // namespace nf
