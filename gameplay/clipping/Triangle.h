#pragma once
#include <functional>

#include "gameplay/clipping/Edge.h"
#include "gameplay/clipping/OrderedHashSet.h"

namespace nf::WireframeMesh {

using EdgeSet = OrderedHashSet<Edge, EdgeHash, std::equal_to<Edge>>;

// A mesh triangle as its three corners and its three sides.
class Triangle {
public:
    Triangle(const Vector3& p0, const Vector3& p1, const Vector3& p2);

    // Adds this triangle's part of a clip to `aEdges`: with `aOnlyClipLine` only the line where the
    // plane cuts it, else its sides on the plane's non-positive side plus that line. A corner on the
    // plane counts as non-positive.
    void Clip(const Plane& aPlane, EdgeSet& aEdges, bool aOnlyClipLine) const;

    Edge E0, E1, E2;
    Vector3 P0, P1, P2;
};

}  // namespace nf::WireframeMesh
