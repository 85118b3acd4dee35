/*
 * Turns a local centre and radius into a world-space sphere and answers ray, shape and
 * closest-point queries with it. Each query works out the world centre and radius anew from the
 * transform, so no world value is cached here.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace nf {

NF_REGISTER_COMPONENT(SphereCollider)

void SphereCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("center", center);
    v.Field("radius", radius);
}

Vector3 SphereCollider::worldCenter() const { return transform().TransformPoint(center); }

float SphereCollider::worldRadius() const {
    // The absolute value lets a mirrored axis count by its size: scale (-3, 1, 2) with radius 0.5
    // gives 1.5.
    Vector3 s = glm::abs(transform().lossyScale());
    return radius * std::max({s.x, s.y, s.z});
}

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
    Vector3 c = worldCenter();
    auto d = Geometry::RaySphere(ray, c, worldRadius(), maxDistance);
    if (!d) return std::nullopt;
    RaycastHit hit;
    hit.distance = *d;
    hit.point = ray.GetPoint(*d);
    hit.normal = glm::normalize(hit.point - c);
    hit.collider = const_cast<SphereCollider*>(this);
    return hit;
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = worldCenter();
    s.radius = worldRadius();
    // Bounds takes a full size, hence the diameter.
    s.bounds = Bounds(s.center, Vector3(s.radius * 2));
    return s;
}

Vector3 SphereCollider::ClosestPoint(const Vector3& point) const {
    Vector3 c = worldCenter(), d = point - c;
    float r = worldRadius(), len = glm::length(d);
    // With a non-negative radius, a point at the centre takes the first branch, so len is above
    // zero in the division.
    return len <= r ? point : c + d * (r / len);
}

}  // namespace nf
