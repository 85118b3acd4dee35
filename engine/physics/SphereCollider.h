#pragma once
#include "engine/physics/Collider.h"

namespace nf {

// A sphere around a local centre; its world radius follows the largest axis of the object's scale.
class SphereCollider final : public Collider {
    NF_COMPONENT(SphereCollider)
public:
    void Fields(FieldVisitor& v) override;

    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    Vector3 worldCenter() const;
    float worldRadius() const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
    ColliderShape shape() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
};

}  // namespace nf
