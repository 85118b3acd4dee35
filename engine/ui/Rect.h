#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace nf {

// An axis-aligned rectangle: x, y is the minimum corner (bottom-left with y up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    static Rect MinMax(const Vector2& min, const Vector2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }

    // Edges included, so a point on the border of a button still hits it.
    bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y;
    }
    // The common part (zero size when they do not overlap).
    Rect Intersection(const Rect& o) const {
        Vector2 lo = glm::max(min(), o.min());
        Vector2 hi = glm::max(lo, glm::min(max(), o.max()));
        return MinMax(lo, hi);
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace nf
