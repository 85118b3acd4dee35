/*
 * Builds planes from a normal and a point and intersects them with rays, both through the signed
 * distance n·p + d.
 */
#include "gameplay/clipping/Plane.h"

#include <cmath>
#include <limits>

namespace nf::WireframeMesh {

Plane::Plane(const Vector3& aNormal, float aDistance) : normal(aNormal), distance(aDistance) {}

Plane Plane::FromNormalAndPoint(const Vector3& aNormal, const Vector3& point) {
    const float length = glm::length(aNormal);
    if (!(length > 0)) return Plane(Vector3(0, 1, 0), -point.y);
    const Vector3 unit = aNormal / length;
    // Solves n·point + d = 0 for d: normal (0, 2, 0) through (0, 3, 0) gives unit (0, 1, 0) and d
    // = -3.
    return Plane(unit, -glm::dot(unit, point));
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float along = glm::dot(ray.direction, normal);
    if (std::fabs(along) < std::numeric_limits<float>::epsilon()) return std::nullopt;
    const float enter = -GetDistanceToPoint(ray.origin) / along;
    // Written as a negation so that a NaN also counts as no hit.
    if (!(enter > 0)) return std::nullopt;
    return enter;
}

}  // namespace nf::WireframeMesh
