#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"

namespace nf {

struct Triangle {
    Vector3 a, b, c;
    Vector3 Normal() const;  // unit normal of cross(b − a, c − a); zero for a degenerate triangle
};

// An oriented box: centre, three unit axes and the half size along each.
struct OrientedBox {
    Vector3 center{0, 0, 0};
    std::array<Vector3, 3> axes{Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
    Vector3 halfSize{0.5f, 0.5f, 0.5f};
    Bounds bounds() const;
    bool Contains(const Vector3& p) const;
    Vector3 ClosestPoint(const Vector3& p) const;
    std::array<Vector3, 8> Corners() const;
    std::vector<Triangle> Triangles() const;
};

// The intersection tests the physics system is built from.
struct Geometry {
    struct TriangleHit {
        float distance;
        float u, v;  // barycentric weights of b and c
    };
    // Ray against a triangle (both faces), within [0, maxDistance].
    static std::optional<TriangleHit> RayTriangle(const Ray& ray, const Triangle& t, float maxDistance);
    // Ray against a sphere from outside, the entry point's distance.
    static std::optional<float> RaySphere(const Ray& ray, const Vector3& center, float radius, float maxDistance);
    // Ray against an oriented box from outside: distance and the face normal there.
    static std::optional<std::pair<float, Vector3>> RayBox(const Ray& ray, const OrientedBox& box, float maxDistance);
    static Vector3 ClosestPointOnTriangle(const Vector3& p, const Triangle& t);
    // Separating-axis test of two oriented boxes.
    static bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b);
    // Whether an edge of a triangle in `a` crosses a triangle in `b` (or the reverse) within `region`;
    // with `points`, every such crossing is collected, else the search stops at the first.
    static bool EdgeCrossings(const std::vector<Triangle>& a, const std::vector<Triangle>& b, const Bounds& region,
                              std::vector<Vector3>* points);
};

}  // namespace nf
