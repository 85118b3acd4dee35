/*
 * Answers ray, contact and nearest-point queries against a mesh's triangles in world space. Each
 * query goes through WorldTriangles, which keeps one transformed copy and rebuilds it when the
 * mesh id, mesh version or transform version differs from the stored one. Because activeMesh is
 * asked each time, a mesh swapped on the filter is noticed without a call to this collider. The
 * cache is filled inside const methods, so two threads must not query one collider while a rebuild
 * is due.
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
    // With no path, m_Mesh is left as it is, and while that is null activeMesh falls back to the
    // filter.
    if (m_MeshPath.empty()) return;
    m_Mesh = Resources::Load<Mesh>(m_MeshPath.path);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    // The path must be read before the move below empties `mesh`.
    m_MeshPath.path = mesh ? mesh->resourcePath : "";
    m_Mesh = std::move(mesh);
}

std::shared_ptr<Mesh> MeshCollider::activeMesh() const {
    if (m_Mesh) return m_Mesh;
    MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

const MeshCollider::Cache& MeshCollider::WorldTriangles() const {
    std::shared_ptr<Mesh> mesh = activeMesh();
    uint64_t id = mesh ? mesh->id() : 0, version = mesh ? mesh->version() : 0;
    uint64_t tv = transform().version();
    if (m_Cache.meshId == id && m_Cache.meshVersion == version && m_Cache.transformVersion == tv) return m_Cache;
    // Bounds start as a point at the object's position, which is what remains when there is no
    // mesh or no usable triangle.
    m_Cache = Cache{id, version, tv, {}, {}, {}, Bounds(transform().position(), Vector3(0))};
    if (!mesh) return m_Cache;
    const Matrix4& m = transform().localToWorldMatrix();
    const auto& verts = mesh->vertices();
    std::vector<Vector3> world(verts.size());
    for (std::size_t i = 0; i < verts.size(); ++i) world[i] = Vector3(m * Vector4(verts[i], 1));
    std::vector<uint32_t> idx = mesh->GetTriangles();
    bool first = true;
    // The t + 2 bound ignores an incomplete triple at the end of the index list.
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        uint32_t a = idx[t], b = idx[t + 1], c = idx[t + 2];
        if (a >= world.size() || b >= world.size() || c >= world.size()) continue;
        m_Cache.triangles.push_back({world[a], world[b], world[c]});
        m_Cache.corners.insert(m_Cache.corners.end(), {a, b, c});
        // Skipped triangles make positions here differ from those in the mesh, so the original
        // number is kept: if triangle 1 is dropped, entry 1 holds 2.
        m_Cache.meshTriangle.push_back(static_cast<int>(t / 3));
        for (uint32_t k : {a, b, c}) {
            // The first corner replaces the starting point; otherwise the bounds would stretch to
            // the object's position.
            if (first) {
                m_Cache.bounds = Bounds(world[k], Vector3(0));
                first = false;
            }
            m_Cache.bounds.Encapsulate(world[k]);
        }
    }
    return m_Cache;
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Cache& cache = WorldTriangles();
    auto boxHit = cache.bounds.IntersectRay(ray);
    if (!boxHit || *boxHit > maxDistance) return std::nullopt;
    float best = maxDistance;
    std::optional<RaycastHit> result;
    for (std::size_t i = 0; i < cache.triangles.size(); ++i) {
        const Triangle& tri = cache.triangles[i];
        Vector3 n = tri.Normal();
        if (glm::dot(n, ray.direction) >= 0) continue;  // back face or edge-on
        // Passing `best` as the limit means a later triangle is accepted only if it is no farther,
        // so the last accepted hit is the nearest.
        auto h = Geometry::RayTriangle(ray, tri, best);
        if (!h) continue;
        best = h->distance;
        RaycastHit hit;
        hit.distance = h->distance;
        hit.point = ray.GetPoint(h->distance);
        hit.normal = n;
        hit.collider = const_cast<MeshCollider*>(this);
        hit.triangleIndex = cache.meshTriangle[i];
        result = hit;
        // Texture coordinates are read only when there is one per vertex, as the corner indices
        // address both arrays.
        if (auto mesh = activeMesh(); mesh && mesh->uv().size() == mesh->vertices().size()) {
            const auto& uv = mesh->uv();
            Vector2 ua = uv[cache.corners[i * 3]], ub = uv[cache.corners[i * 3 + 1]], uc = uv[cache.corners[i * 3 + 2]];
            result->textureCoord = ua * (1 - h->u - h->v) + ub * h->u + uc * h->v;
        }
    }
    return result;
}

ColliderShape MeshCollider::shape() const {
    const Cache& cache = WorldTriangles();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Triangles;
    // Points into the cache without copying, so the triangles change when a later query rebuilds
    // it, and the shape must not outlive this collider.
    s.triangles = &cache.triangles;
    s.bounds = cache.bounds;
    return s;
}

Vector3 MeshCollider::ClosestPoint(const Vector3& point) const {
    const Cache& cache = WorldTriangles();
    // Returned as it is when the mesh has no triangles.
    Vector3 best = transform().position();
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
