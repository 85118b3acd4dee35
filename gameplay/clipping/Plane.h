#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace nf::WireframeMesh {

// A plane as a unit normal n and a distance d: p lies on the positive side when n·p + d > 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    Plane(const Vector3& aNormal, float aDistance);
    // Through `point`, facing `aNormal` (normalised; a zero normal gives the default up plane).
    static Plane FromNormalAndPoint(const Vector3& aNormal, const Vector3& point);

    float GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0; }
    // Distance along the ray to the plane: none when the ray is parallel to it or the crossing is not
    // ahead of the origin.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace nf::WireframeMesh
