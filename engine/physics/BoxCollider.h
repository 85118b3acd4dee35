#pragma once
#include "engine/physics/Collider.h"

namespace nf {

// A box of `size` around a local centre, turned and scaled with its object.
class BoxCollider final : public Collider {
    NF_COMPONENT(BoxCollider)
public:
    void Fields(FieldVisitor& v) override;

    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    OrientedBox worldBox() const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
    ColliderShape shape() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
};

}  // namespace nf
