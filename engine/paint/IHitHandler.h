#pragma once
#include <span>

#include "engine/core/Math.h"

namespace nf {

// A point on a surface as a hit finds it.
struct SurfaceHit {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 1, 0};  // unit
};

// A painter: receives a hit at a world point and paints there. Components implement it next to
// Component; find them with GetComponentsInChildren<IHitHandler>().
class IHitHandler {
public:
    virtual ~IHitHandler() = default;
    // `normal`: the surface normal at the hit (unit); `preview`: a stroke shown but not applied.
    virtual void HandleHit(const Vector3& position, const Vector3& normal, bool preview, float pressure) = 0;
    // The hits of one stroke segment (a frame of a drag), in order; by default one HandleHit each.
    virtual void HandleStroke(std::span<const SurfaceHit> hits, bool preview, float pressure) {
        for (const SurfaceHit& hit : hits) HandleHit(hit.position, hit.normal, preview, pressure);
    }
};

}  // namespace nf
