#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace nf {

// An axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return Bounds((min + max) * 0.5f, max - min); }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max) { *this = FromMinMax(min, max); }
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(const Vector3& point) const;
    // Distance along the ray to the box (0 when the origin is inside), or nothing.
    std::optional<float> IntersectRay(const Ray& ray) const;
    // The box around this box after an affine transform.
    Bounds Transformed(const Matrix4& m) const;
    bool operator==(const Bounds&) const = default;
};

}  // namespace nf
