#pragma once
// engine/physics: colliders, ray casts and trigger and collision contacts, per world. Uses engine/core
// and engine/render (meshes, bounds).
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ComponentList.h"
#include "engine/render/Ray.h"

namespace nf {

// Ray casts and contacts over the enabled colliders of a world. Layer masks are bit masks of
// GameObject::layer. Contacts are found in FramePhase::Contacts: when two colliders start to touch,
// every enabled component on both objects gets OnTriggerEnter(other) if either collider is a trigger,
// else OnCollisionEnter(collision) with the contact points; a pair reports again only after it has
// been apart for a step (or one side was disabled). Colliders on the same object, or on an object and
// one of its descendants, are parts of one body and never touch each other. Contact normals are
// approximate (from the other shape's centre towards this one's).
class Physics final : public WorldSystem {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The world's physics, added on first use.
    static Physics& Of(World& world);

    void Step(FramePhase phase) override;
    // Finds new contacts and reports them (what Step does in FramePhase::Contacts).
    void UpdateContacts();

    // The nearest hit, or nothing.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                      int layerMask = kDefaultRaycastLayers) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers) const;

    bool queriesHitTriggers = true;
    ComponentList<Collider> colliders;

    // Whether two shapes touch; when they do and `points` is given, where.
    static bool Touch(const ColliderShape& a, const ColliderShape& b, std::vector<Vector3>* points);

private:
    struct Entry {
        Collider* collider;
        ColliderShape shape;
    };
    std::set<std::pair<uint64_t, uint64_t>> m_Touching;
    std::vector<Entry> m_Entries;  // UpdateContacts' storage
};

}  // namespace nf
