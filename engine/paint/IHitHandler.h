#pragma once
#include "engine/core/Math.h"

namespace nf {

// A painter: receives a hit at a world point and paints there. Components implement it next to
// Component; find them with GetComponentsInChildren<IHitHandler>().
class IHitHandler {
public:
    virtual ~IHitHandler() = default;
    // `normal`: the surface normal at the hit (unit); `preview`: a stroke shown but not applied.
    virtual void HandleHit(const Vector3& position, const Vector3& normal, bool preview, float pressure) = 0;
};

}  // namespace nf
