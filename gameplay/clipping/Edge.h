#pragma once
#include <cstddef>

#include "engine/core/Math.h"
#include "gameplay/clipping/Plane.h"

namespace nf::WireframeMesh {

// Whether two points are the same under the engine's vector equality (squared distance below 1e-10).
bool SamePoint(const Vector3& a, const Vector3& b);
// Hash of a point's exact components (0 and -0 alike).
std::size_t HashPoint(const Vector3& p);

// A line segment with its end points in canonical order (the lesser by x, then y, then z is P0), so
// the edge of (a, b) equals the edge of (b, a) and a side shared by two triangles collapses in a set.
struct Edge {
    Vector3 P0{0, 0, 0};
    Vector3 P1{0, 0, 0};

    Edge() = default;
    Edge(const Vector3& a, const Vector3& b);

    Vector3 pos() const { return P0; }
    Vector3 dir() const { return P1 - P0; }

    // The part on the plane's non-positive side; `aMidPoint` gets the crossing point (zero, and the
    // edge is returned whole, when the segment does not cross).
    Edge Clip(const Plane& aPlane, Vector3& aMidPoint) const;
    // Whether the projection of `aPos` onto the segment's line falls within the segment.
    bool IsOnEdge(const Vector3& aPos) const;

    bool operator==(const Edge& other) const { return SamePoint(P0, other.P0) && SamePoint(P1, other.P1); }
};

struct EdgeHash {
    std::size_t operator()(const Edge& e) const { return HashPoint(e.P0) ^ (HashPoint(e.P1) << 5); }
};

}  // namespace nf::WireframeMesh
