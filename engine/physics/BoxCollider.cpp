/*
 * Turns a local centre and size into a world-space OrientedBox and answers rays, contacts and
 * nearest points from it; the box is computed from the transform on every call, so nothing has to
 * be refreshed when the object moves.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace nf {

NF_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("center", center);
    v.Field("size", size);
}

OrientedBox BoxCollider::worldBox() const {
    const Transform& t = transform();
    Quaternion r = t.rotation();
    OrientedBox b;
    b.center = t.TransformPoint(center);
    b.axes = {r * Vector3(1, 0, 0), r * Vector3(0, 1, 0), r * Vector3(0, 0, 1)};
    // A mirrored object has a negative scale. Taking the absolute value keeps half sizes
    // non-negative, as the clamp in OrientedBox::ClosestPoint requires: size 2 at scale -3 gives
    // 3.
    b.halfSize = glm::abs(size * t.lossyScale()) * 0.5f;
    return b;
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    auto r = Geometry::RayBox(ray, worldBox(), maxDistance);
    if (!r) return std::nullopt;
    RaycastHit hit;
    hit.distance = r->first;
    hit.point = ray.GetPoint(r->first);
    hit.normal = r->second;
    hit.collider = const_cast<BoxCollider*>(this);
    return hit;
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.box = worldBox();
    s.bounds = s.box.bounds();
    return s;
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const { return worldBox().ClosestPoint(point); }

}  // namespace nf
