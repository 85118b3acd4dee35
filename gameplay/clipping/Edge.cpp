/*
 * Keeps segments in a canonical end order, cuts them with a plane, and supplies the point
 * comparison and hash that edge sets use. Clip turns the segment into a ray and leaves the
 * crossing to Plane::Raycast; its result passes through the constructor, so its ends are ordered
 * anew.
 */
#include "gameplay/clipping/Edge.h"

#include <bit>
#include <cstdint>
#include <functional>

namespace nf::WireframeMesh {

namespace {

bool Lesser(const Vector3& a, const Vector3& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

// 0 and -0 compare equal but differ in their bits, so both are hashed as 0.
std::size_t HashComponent(float v) { return std::hash<uint32_t>{}(std::bit_cast<uint32_t>(v == 0.0f ? 0.0f : v)); }

}  // namespace

bool SamePoint(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

std::size_t HashPoint(const Vector3& p) {
    return HashComponent(p.x) ^ (HashComponent(p.y) << 2) ^ (HashComponent(p.z) >> 2);
}

Edge::Edge(const Vector3& a, const Vector3& b) {
    if (Lesser(b, a)) {
        P0 = b;
        P1 = a;
    } else {
        P0 = a;
        P1 = b;
    }
}

Edge Edge::Clip(const Plane& aPlane, Vector3& aMidPoint) const {
    const Vector3 v = P1 - P0;
    // The ray must run against the normal, so that its far end is the part to keep. For the plane
    // y = 0 facing up and a segment from y = -1 to y = 3, it starts at 3, meets the plane after 3
    // units, and the part from -1 to 0 is returned.
    const bool fromP1 = glm::dot(aPlane.normal, v) > 0;
    const Vector3 start = fromP1 ? P1 : P0;
    const Vector3 direction = fromP1 ? -v : v;
    const bool degenerate = glm::dot(v, v) == 0;  // a ray needs a direction
    if (const std::optional<float> enter = degenerate ? std::nullopt : aPlane.Raycast(Ray(start, direction))) {
        aMidPoint = Ray(start, direction).GetPoint(*enter);
        return Edge(start + direction, aMidPoint);
    }
    aMidPoint = Vector3(0, 0, 0);
    return *this;
}

bool Edge::IsOnEdge(const Vector3& aPos) const {
    const Vector3 d = dir();
    const float lengthSquared = glm::dot(d, d);
    // Without length there is no line to project onto, and the division below would be by zero.
    if (lengthSquared == 0) return SamePoint(aPos, P0);
    const float t = glm::dot(aPos - P0, d) / lengthSquared;
    return t >= 0 && t <= 1;
}

}  // namespace nf::WireframeMesh
