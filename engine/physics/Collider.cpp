/*
 * Adds a collider to the physics system's list on enable and removes it on disable.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace nf {

void Collider::Fields(FieldVisitor& v) { v.Field("isTrigger", isTrigger); }

void Collider::OnEnable() { Physics::Of(world()).colliders.Add(this); }

void Collider::OnDisable() {
    // Looks the system up without creating it, unlike Physics::Of in OnEnable.
    if (auto* physics = world().GetSystem<Physics>()) physics->colliders.Remove(this);
}

int Collider::layer() const { return gameObject().layer; }

const std::string& Collider::tag() const { return gameObject().tag; }

}  // namespace nf
