#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Ray.h"
#include "gameplay/clipping/Plane.h"

namespace nf::WireframeMesh {

// A test object for the clipping kit: bobs up and down (y = sin(time) + 0.1) and carries rays and
// points for an authoring view to draw.
class Interspect final : public Behaviour {
    NF_COMPONENT(Interspect)
public:
    void Update() override;

    // The ray from `start` toward `end`, its direction normalised.
    static Ray vectors2ray(const Vector3& start, const Vector3& end);

    std::vector<Ray> edges;
    std::vector<Vector3> points;
    Plane plane{Vector3(0, 1, 0), 0};
};

}  // namespace nf::WireframeMesh
