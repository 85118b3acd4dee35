#pragma once
#include "engine/core/Math.h"

namespace nf {

// A half-line: origin plus distance along a unit direction (forward when the given one is zero).
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o) {
        float len = glm::length(d);
        if (len > 0) direction = d / len;
    }
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace nf
