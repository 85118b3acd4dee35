#pragma once
#include "engine/core/Math.h"

namespace nf {

class Collider;

// Where a ray met a collider. textureCoord and triangleIndex are set for mesh colliders only
// (zero and −1 otherwise).
struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Collider* collider = nullptr;
    float distance = 0;
    Vector2 textureCoord{0, 0};
    int triangleIndex = -1;
};

}  // namespace nf
