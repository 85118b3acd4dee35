/*
 * Answers ray casts, closest-point queries and contact shapes from a triangle mesh. The mesh in
 * use is looked up on each query and flattened into a local-space triangle cache. Rays are tested
 * against that cache after being moved into mesh space, while contacts and closest points go
 * through a second, world-space cache derived from it. Both caches are mutable, refilled inside
 * const calls when a mesh id, mesh version or transform version no longer matches, so a query can
 * overwrite data an earlier one returned.
 */
#include "engine/physics/MeshCollider.h"

#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace nf {

NF_REGISTER_COMPONENT(MeshCollider)

void MeshCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("mesh", m_MeshPath, "Mesh");
}

void MeshCollider::OnLoaded() {
    // With no path the current mesh is left alone, so one given through SetSharedMesh without a
    // resource path is kept.
    if (m_MeshPath.empty()) return;
    m_Mesh = Resources::Load<Mesh>(m_MeshPath.path);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    // The path is read before the move on the next line empties the pointer. A null mesh clears
    // both, which hands the choice back to the filter.
    m_MeshPath.path = mesh ? mesh->resourcePath : "";
    m_Mesh = std::move(mesh);
}

std::shared_ptr<Mesh> MeshCollider::activeMesh() const {
    if (m_Mesh) return m_Mesh;
    MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

namespace {
// A w of 1 lets the matrix's translation apply; directions use 0 instead. The resulting w is
// dropped without a divide, so the matrix must be affine.
Vector3 TransformPoint(const Matrix4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1)); }

void Encapsulate(Bounds& bounds, bool& first, const Vector3& p) {
    // The first point replaces the box, otherwise the placeholder centre would stay inside the
    // bounds.
    if (first) {
        bounds = Bounds(p, Vector3(0));
        first = false;
    }
    bounds.Encapsulate(p);
}
}  // namespace

const MeshCollider::LocalCache& MeshCollider::LocalTriangles() const {
    const std::shared_ptr<Mesh> mesh = activeMesh();
    // Having no mesh is keyed as 0, 0, so the empty result is cached too.
    const uint64_t id = mesh ? mesh->id() : 0, version = mesh ? mesh->version() : 0;
    if (m_Local.built && m_Local.meshId == id && m_Local.meshVersion == version) return m_Local;
    m_Local = LocalCache{id, version, true, {}, {}, {}, Bounds(Vector3(0), Vector3(0))};
    if (!mesh) return m_Local;
    const auto& verts = mesh->vertices();
    const std::vector<uint32_t> idx = mesh->GetTriangles();
    bool first = true;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const uint32_t a = idx[t], b = idx[t + 1], c = idx[t + 2];
        // Triangles with an index past the vertices are skipped, so cache positions and mesh
        // triangle numbers can drift apart. With 4 vertices and indices 0 1 2, 0 1 9, 2 1 3, the
        // last triangle is cached at 1 but meshTriangle holds 2.
        if (a >= verts.size() || b >= verts.size() || c >= verts.size()) continue;
        m_Local.triangles.push_back({verts[a], verts[b], verts[c]});
        m_Local.corners.insert(m_Local.corners.end(), {a, b, c});
        m_Local.meshTriangle.push_back(static_cast<int>(t / 3));
        for (uint32_t k : {a, b, c}) Encapsulate(m_Local.bounds, first, verts[k]);
    }
    return m_Local;
}

const MeshCollider::WorldCache& MeshCollider::WorldTriangles() const {
    const LocalCache& local = LocalTriangles();
    const uint64_t tv = transform().version();
    if (m_World.built && m_World.meshId == local.meshId && m_World.meshVersion == local.meshVersion &&
        m_World.transformVersion == tv)
        return m_World;
    m_World.meshId = local.meshId;
    m_World.meshVersion = local.meshVersion;
    m_World.transformVersion = tv;
    m_World.built = true;
    // Stays a zero-size box at the object's position when there are no triangles.
    m_World.bounds = Bounds(transform().position(), Vector3(0));
    m_World.triangles.resize(local.triangles.size());
    const Matrix4& m = transform().localToWorldMatrix();
    bool first = true;
    for (std::size_t i = 0; i < local.triangles.size(); ++i) {
        const Triangle& t = local.triangles[i];
        Triangle& w = m_World.triangles[i];
        w = {TransformPoint(m, t.a), TransformPoint(m, t.b), TransformPoint(m, t.c)};
        for (const Vector3& p : {w.a, w.b, w.c}) Encapsulate(m_World.bounds, first, p);
    }
    return m_World;
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) const {
    const LocalCache& local = LocalTriangles();
    if (local.triangles.empty()) return std::nullopt;
    const Matrix4& toWorld = transform().localToWorldMatrix();
    const Matrix4 toLocal = glm::inverse(toWorld);
    // The ray in the mesh's space, its direction left unnormalised: a distance along it is the same
    // distance along the world ray.
    Ray localRay;
    localRay.origin = TransformPoint(toLocal, ray.origin);
    localRay.direction = Vector3(toLocal * Vector4(ray.direction, 0));
    auto boxHit = local.bounds.IntersectRay(localRay);
    if (!boxHit || *boxHit > maxDistance) return std::nullopt;
    // A mirroring transform turns the triangles' winding, so their front side with it.
    const float facing = glm::determinant(glm::mat3(toWorld)) < 0 ? -1.0f : 1.0f;
    float best = maxDistance;
    std::optional<Geometry::TriangleHit> nearest;
    std::size_t nearestIndex = 0;
    for (std::size_t i = 0; i < local.triangles.size(); ++i) {
        const Triangle& tri = local.triangles[i];
        // Skips back faces, edge-on triangles and degenerate ones. For a (0,0,0), b (0,1,0), c
        // (1,0,0) the cross product is (0,0,-1), so a ray along +z gives -1 and is tested; under a
        // mirroring transform the sign flips and it is skipped.
        if (facing * glm::dot(glm::cross(tri.b - tri.a, tri.c - tri.a), localRay.direction) >= 0) continue;
        // Passing the best distance so far as the limit makes each later hit at least as near.
        auto h = Geometry::RayTriangle(localRay, tri, best);
        if (!h) continue;
        best = h->distance;
        nearest = h;
        nearestIndex = i;
    }
    if (!nearest) return std::nullopt;
    // The hit is measured again on the triangle in world space, as contacts see it.
    const Triangle& tri = local.triangles[nearestIndex];
    const Triangle world{TransformPoint(toWorld, tri.a), TransformPoint(toWorld, tri.b), TransformPoint(toWorld, tri.c)};
    // Rounding can make the world-space test miss at an edge or at the distance limit; the local
    // hit then stands in.
    const Geometry::TriangleHit h = Geometry::RayTriangle(ray, world, maxDistance).value_or(*nearest);
    RaycastHit hit;
    hit.distance = h.distance;
    hit.point = ray.GetPoint(h.distance);
    hit.normal = world.Normal();
    hit.collider = const_cast<MeshCollider*>(this);
    hit.triangleIndex = local.meshTriangle[nearestIndex];
    // Without one uv per vertex the corner indices could run past the array, so textureCoord stays
    // zero.
    if (auto mesh = activeMesh(); mesh && mesh->uv().size() == mesh->vertices().size()) {
        const auto& uv = mesh->uv();
        const Vector2 ua = uv[local.corners[nearestIndex * 3]], ub = uv[local.corners[nearestIndex * 3 + 1]],
                      uc = uv[local.corners[nearestIndex * 3 + 2]];
        // With u 0.25 and v 0.5, corner a gets the remaining 0.25.
        hit.textureCoord = ua * (1 - h.u - h.v) + ub * h.u + uc * h.v;
    }
    return hit;
}

ColliderShape MeshCollider::shape() const {
    const WorldCache& cache = WorldTriangles();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Triangles;
    // Points into this collider's world cache, so the list changes with the next rebuild and must
    // not outlive the collider.
    s.triangles = &cache.triangles;
    s.bounds = cache.bounds;
    return s;
}

Vector3 MeshCollider::ClosestPoint(const Vector3& point) const {
    const WorldCache& cache = WorldTriangles();
    Vector3 best = transform().position();
    // Any finite distance beats infinity; with no triangles the object's position is returned.
    float bestD = std::numeric_limits<float>::infinity();
    for (const Triangle& t : cache.triangles) {
        Vector3 p = Geometry::ClosestPointOnTriangle(point, t);
        float d = glm::dot(p - point, p - point);
        if (d < bestD) {
            bestD = d;
            best = p;
        }
    }
    return best;
}

}  // namespace nf
