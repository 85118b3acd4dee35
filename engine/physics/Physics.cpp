/*
 * Finds which colliders touch in the Contacts phase and answers ray queries over the registered
 * ones. UpdateContacts takes a snapshot of the shapes, tests pairs whose x ranges overlap, and
 * compares the result with m_Touching from the previous update, so enter callbacks go out only for
 * new pairs. Callbacks wait until all testing is done, and colliders are held through Ref until
 * then, because a callback may change the scene. Touch chooses the test by shape kind: spheres use
 * nearest points, while boxes and meshes are compared as surfaces.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace nf {

namespace {
using Kind = ColliderShape::Kind;

// Touching means the other shape's nearest point lies within the radius. At most one contact point
// is produced, and `points` may be null when only the answer matters.
bool SphereTouches(const ColliderShape& sphere, const ColliderShape& other, std::vector<Vector3>* points) {
    const Vector3 c = sphere.center;
    const float r2 = sphere.radius * sphere.radius;
    auto accept = [&](const Vector3& p) {
        if (glm::dot(p - c, p - c) > r2) return false;
        if (points) points->push_back(p);
        return true;
    };
    switch (other.kind) {
        case Kind::Sphere: {
            Vector3 d = other.center - c;
            float len = glm::length(d);
            if (len > sphere.radius + other.radius) return false;
            // Divides the line between the centres in proportion to the radii: radii 1 and 3 with
            // centres 4 apart put the point 1 from c. A length above zero also guarantees a
            // non-zero radius sum here, since len does not exceed it.
            if (points) points->push_back(len > 0 ? c + d * (sphere.radius / (sphere.radius + other.radius)) : c);
            return true;
        }
        case Kind::Box:
            return accept(other.box.ClosestPoint(c));
        case Kind::Triangles: {
            Bounds reach(c, Vector3(sphere.radius * 2));
            Vector3 best(0);
            float bestD = std::numeric_limits<float>::infinity();
            for (const Triangle& t : *other.triangles) {
                Bounds tb = Bounds::FromMinMax(glm::min(t.a, glm::min(t.b, t.c)), glm::max(t.a, glm::max(t.b, t.c)));
                if (!tb.Intersects(reach)) continue;
                Vector3 p = Geometry::ClosestPointOnTriangle(c, t);
                float d = glm::dot(p - c, p - c);
                if (d < bestD) {
                    bestD = d;
                    best = p;
                }
            }
            // bestD is still infinite if no triangle came within reach, so the first test fails
            // and `best` is not used.
            return bestD <= r2 && accept(best);
        }
    }
    return false;
}

Bounds Overlap(const Bounds& a, const Bounds& b) {
    // Expects bounds that intersect, which Touch has checked; for disjoint ones the minimum would
    // exceed the maximum.
    return Bounds::FromMinMax(glm::max(a.min(), b.min()), glm::min(a.max(), b.max()));
}

// Box or triangle shapes, as triangles.
std::vector<Triangle> AsTriangles(const ColliderShape& s) {
    return s.kind == Kind::Box ? s.box.Triangles() : *s.triangles;
}

// Boxes and meshes. Two meshes never touch (their surfaces are open shells without an inside).
bool SurfacesTouch(const ColliderShape& a, const ColliderShape& b, std::vector<Vector3>* points) {
    if (a.kind == Kind::Triangles && b.kind == Kind::Triangles) return false;
    // Settles separate boxes before any triangles are built. The fallback at the end relies on
    // this test having passed.
    if (a.kind == Kind::Box && b.kind == Kind::Box && !Geometry::BoxesOverlap(a.box, b.box)) return false;
    std::vector<Vector3> found;
    std::vector<Vector3>* collect = points ? &found : nullptr;
    bool touch = Geometry::EdgeCrossings(AsTriangles(a), AsTriangles(b), Overlap(a.bounds, b.bounds), collect);
    // A shape inside a box touches it without crossing its faces.
    auto inside = [&](const ColliderShape& box, const ColliderShape& other) {
        // Once a touch is known and no points are wanted, the corner scan adds nothing. With
        // points it still runs, so contained corners join the edge crossings.
        if (box.kind != Kind::Box || (touch && !points)) return;
        auto test = [&](const Vector3& p) {
            if (!box.box.Contains(p)) return;
            touch = true;
            if (points) found.push_back(p);
        };
        if (other.kind == Kind::Box) {
            for (const Vector3& c : other.box.Corners()) test(c);
        } else {
            for (const Triangle& t : *other.triangles)
                for (const Vector3& p : {t.a, t.b, t.c}) test(p);
        }
    };
    inside(a, b);
    inside(b, a);
    // Overlapping boxes always touch, though neither may hold a corner of the other (a cross).
    if (!touch && a.kind == Kind::Box && b.kind == Kind::Box) {
        touch = true;
        // Neither crossings nor corners gave a point, so the middle between the two centres
        // becomes the single contact.
        found.push_back((a.box.center + b.box.center) * 0.5f);
    }
    if (touch && points) points->insert(points->end(), found.begin(), found.end());
    return touch;
}

// Colliders on one object, or on objects where one is a child of the other, are parts of one body
// and do not collide. Two siblings under a common parent are still tested.
bool SameBody(const Collider& a, const Collider& b) {
    const Transform& ta = a.transform();
    const Transform& tb = b.transform();
    return &ta == &tb || ta.IsChildOf(&tb) || tb.IsChildOf(&ta);
}

void Dispatch(GameObject& go, const std::function<void(Component&)>& call) {
    // The component list is copied to refs first, as a callback may add or remove components and
    // upset the loop. Each target is then looked up again and called only if it is still active
    // and enabled.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go.components()) targets.emplace_back(c.get());
    for (auto& ref : targets)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) call(*c);
}
}  // namespace

Physics& Physics::Of(World& world) {
    if (auto* p = world.GetSystem<Physics>()) return *p;
    return world.AddSystem<Physics>();
}

void Physics::Step(FramePhase phase) {
    if (phase == FramePhase::Contacts) UpdateContacts();
}

bool Physics::Touch(const ColliderShape& a, const ColliderShape& b, std::vector<Vector3>* points) {
    // Disjoint bounds end the test before any exact work, and the helpers below rely on that.
    if (!a.bounds.Intersects(b.bounds)) return false;
    if (a.kind == Kind::Sphere) return SphereTouches(a, b, points);
    // SphereTouches wants the sphere first. Swapping is harmless because the points carry no sense
    // of which side they came from.
    if (b.kind == Kind::Sphere) return SphereTouches(b, a, points);
    return SurfacesTouch(a, b, points);
}

void Physics::UpdateContacts() {
    // Reusing the member keeps its capacity between updates.
    std::vector<Entry>& entries = m_Entries;
    entries.clear();
    for (Collider* c : colliders) entries.push_back({c, c->shape()});
    // Sorting by the lower x edge lets the inner loop stop early: for a collider spanning 0 to 2,
    // one starting at 1.5 is tested, and one starting at 3 ends the search because the rest start
    // no earlier.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.shape.bounds.min().x < b.shape.bounds.min().x; });

    struct NewContact {
        Ref<Collider> a, b;
        std::vector<Vector3> points;
    };
    std::vector<NewContact> fresh;
    std::set<std::pair<uint64_t, uint64_t>> touching;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float maxX = entries[i].shape.bounds.max().x;
        for (std::size_t j = i + 1; j < entries.size() && entries[j].shape.bounds.min().x <= maxX; ++j) {
            Collider& a = *entries[i].collider;
            Collider& b = *entries[j].collider;
            if (SameBody(a, b)) continue;
            // A pair of values: std::minmax of two temporaries returns references to them.
            const std::pair<uint64_t, uint64_t> key = std::minmax(a.InstanceId(), b.InstanceId());
            // The key is ordered by id, so a pair matches its earlier entry whichever way the sort
            // placed it. A known pair sends no callback, so its points are not collected and the
            // test can stop at the first contact.
            bool known = m_Touching.count(key) != 0;
            std::vector<Vector3> points;
            if (!Touch(entries[i].shape, entries[j].shape, known ? nullptr : &points)) continue;
            touching.insert(key);
            if (!known) fresh.push_back({&a, &b, std::move(points)});
        }
    }
    // Replaces the set instead of adding to it: a pair that has parted drops out, and touching
    // again later counts as new. This happens before the callbacks run.
    m_Touching = std::move(touching);

    for (NewContact& contact : fresh) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? contact.a.Get() : contact.b.Get();
            Collider* other = side == 0 ? contact.b.Get() : contact.a.Get();
            // The refs are read again for each side, since the first side's callbacks may have
            // destroyed either collider.
            if (!self || !other) break;
            // One trigger is enough to make both sides receive OnTriggerEnter.
            if (self->isTrigger || other->isTrigger) {
                Dispatch(self->gameObject(), [&](Component& c) { c.OnTriggerEnter(*other); });
                continue;
            }
            Collision collision;
            collision.collider = other;
            collision.gameObject = &other->gameObject();
            // The normal runs from the other collider's bounds centre to this one's and is shared
            // by all points. A centre at height 3 directly above one at height 1 gives (0, 1, 0);
            // coinciding centres have no direction, so up is used.
            Vector3 away = self->bounds().center - other->bounds().center;
            Vector3 normal = glm::length(away) > 0 ? glm::normalize(away) : Vector3(0, 1, 0);
            for (const Vector3& p : contact.points) collision.contacts.push_back({p, normal, self, other});
            Dispatch(self->gameObject(), [&](Component& c) { c.OnCollisionEnter(collision); });
        }
    }
}

// Gives at most one hit per collider, nearest first, because each collider reports a single hit.
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) const {
    std::vector<RaycastHit> hits;
    for (Collider* c : colliders) {
        if ((layerMask & LayerBit(c->layer())) == 0) continue;
        if (c->isTrigger && !queriesHitTriggers) continue;
        if (auto hit = c->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) const {
    std::optional<RaycastHit> best;
    for (Collider* c : colliders) {
        if ((layerMask & LayerBit(c->layer())) == 0) continue;
        if (c->isTrigger && !queriesHitTriggers) continue;
        // Each hit shortens the ray for the remaining colliders. The strict comparison keeps the
        // earlier collider when two are equally far.
        float reach = best ? best->distance : maxDistance;
        if (auto hit = c->Raycast(ray, reach); hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

}  // namespace nf
