#pragma once
#include "engine/core/Math.h"

namespace nf {

// A half-line: origin plus distance along a unit direction.
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(glm::normalize(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace nf
