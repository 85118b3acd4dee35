/*
 * Sets its object's height each frame from the world time, between -0.9 and 1.1, and keeps x and
 * z; nothing accumulates, so the frame rate causes no drift.
 */
#include "gameplay/clipping/ClipPlaneMover.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace nf::WireframeMesh {

NF_REGISTER_COMPONENT(Interspect)

void Interspect::Update() {
    const Vector3 p = transform().position();
    const double seconds = world().time().time;
    transform().SetPosition(Vector3(p.x, static_cast<float>(std::sin(seconds)) + 0.1f, p.z));
}

Ray Interspect::vectors2ray(const Vector3& start, const Vector3& end) { return Ray(start, end - start); }

}  // namespace nf::WireframeMesh
