#pragma once
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace nf {

class Mesh;

// A collider made of a mesh's triangles: its own mesh when one is set, else the MeshFilter's shared
// mesh on the same object. Rays hit front faces only (the side the triangle faces, see Mesh.h) and
// report the texture coordinate and triangle index of the hit. Contacts test triangles against
// spheres and boxes; a shape wholly inside a mesh without touching its surface does not touch it, and
// two mesh colliders never touch each other.
class MeshCollider final : public Collider {
    NF_COMPONENT(MeshCollider)
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;

    std::shared_ptr<Mesh> sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // The mesh in use: this collider's own, else the filter's.
    std::shared_ptr<Mesh> activeMesh() const;

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
    ColliderShape shape() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;

private:
    // The mesh's triangles in its own space, rebuilt when the mesh changes: rays are cast in that space,
    // so a moving object is hit without building anything.
    struct LocalCache {
        uint64_t meshId = 0, meshVersion = 0;
        bool built = false;
        std::vector<Triangle> triangles;
        std::vector<uint32_t> corners;  // mesh vertex indices, three per triangle
        std::vector<int> meshTriangle;  // index among the mesh's triangles
        Bounds bounds;
    };
    // The same triangles in world space for contacts, rebuilt in place when the mesh or the transform
    // changes.
    struct WorldCache {
        uint64_t meshId = 0, meshVersion = 0, transformVersion = 0;
        bool built = false;
        std::vector<Triangle> triangles;
        Bounds bounds;
    };
    const LocalCache& LocalTriangles() const;
    const WorldCache& WorldTriangles() const;

    AssetPath m_MeshPath;
    std::shared_ptr<Mesh> m_Mesh;
    mutable LocalCache m_Local;
    mutable WorldCache m_World;
};

}  // namespace nf
