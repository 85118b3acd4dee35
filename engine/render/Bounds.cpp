/*
 * Does the box arithmetic for growing, overlap, ray and transform queries. Growing goes through
 * the min and max corners and rebuilds centre and half size from them. The comparisons are
 * inclusive, so boxes that only share a face intersect.
 */
#include "engine/render/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nf {

// A default box is the point at the origin, not an empty box; growing one keeps the origin inside.
void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 d = glm::abs(center - o.center), e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    float tNear = 0, tFar = std::numeric_limits<float>::infinity();
    Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to this pair of faces never crosses them: it misses, or the axis sets no
        // limit.
        if (std::abs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return std::nullopt;
            continue;
        }
        float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        // From x = -5 along +x, a box spanning -1..1 gives 4 and 6. Starting tNear at 0 rejects
        // boxes behind the origin, whose tFar is negative.
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    return tNear;
}

Bounds Bounds::Transformed(const Matrix4& m) const {
    Vector3 c = Vector3(m * Vector4(center, 1));
    Vector3 e(0);
    // Absolute matrix entries add up the furthest reach per axis: extents (1, 1, 1) turned 45°
    // about z become about (1.41, 1.41, 1).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) e[row] += std::abs(m[col][row]) * extents[col];
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
}

}  // namespace nf
