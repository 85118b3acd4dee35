#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"

namespace nf {

// A collider's shape in world space, for contact tests.
struct ColliderShape {
    enum class Kind { Sphere, Box, Triangles } kind = Kind::Sphere;
    Vector3 center{0, 0, 0};  // sphere
    float radius = 0;         // sphere
    OrientedBox box;          // box
    const std::vector<Triangle>* triangles = nullptr;  // triangles (world space, owned by the collider)
    Bounds bounds;
};

// Base of the physics shapes. Its layer and tag are its GameObject's. Enabled colliders on active
// objects take part in ray casts and contacts; a trigger reports OnTriggerEnter instead of
// OnCollisionEnter.
class Collider : public Component {
public:
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger = false;

    int layer() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }
    // The ray (unit direction, world space) against this shape, from outside, within maxDistance.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;
    virtual ColliderShape shape() const = 0;
    Bounds bounds() const { return shape().bounds; }
    // The point of the shape nearest to `point` (the point itself when inside a sphere or box).
    virtual Vector3 ClosestPoint(const Vector3& point) const = 0;
};

}  // namespace nf
