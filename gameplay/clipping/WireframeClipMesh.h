#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "gameplay/clipping/Triangle.h"

namespace nf {
class GameObject;
class Transform;
}  // namespace nf

namespace nf::WireframeMesh {

struct ExactPointEqual {
    bool operator()(const Vector3& a, const Vector3& b) const { return a == b; }
};
struct PointHash {
    std::size_t operator()(const Vector3& p) const { return HashPoint(p); }
};

// A triangle mesh turned into a line mesh clipped by a plane: the outline of its cross-section with
// the plane, or its wireframe cut away on the plane's positive side. The output mesh and every buffer
// are kept between clips; a clip with as many segments as the last allocates nothing.
class WireframeClipMesh {
public:
    // From `aSourceMesh`, or when it is null from the mesh of the source object's mesh filter (none:
    // no triangles). The source object's local space is the triangles' space.
    WireframeClipMesh(GameObject& aSourceObject, const std::shared_ptr<nf::Mesh>& aSourceMesh);
    // From a mesh alone, in its own space (ClipWorld then takes the plane as it is).
    explicit WireframeClipMesh(const nf::Mesh& aSourceMesh);

    // The plane taken into the source's local space, then ClipLocal.
    const std::shared_ptr<nf::Mesh>& ClipWorld(const Plane& aWorldPlane, bool aOnlyClipLine);
    // Clips every triangle with the plane as it is and refills the output mesh (a line list).
    const std::shared_ptr<nf::Mesh>& ClipLocal(const Plane& aLocalPlane, bool aOnlyClipLine);

    const std::shared_ptr<nf::Mesh>& Mesh() const { return mesh; }
    const EdgeSet& Edges() const { return edges; }
    const std::vector<Triangle>& Triangles() const { return triangles; }

private:
    void AddTriangles(const nf::Mesh& source);
    uint32_t IndexOf(const Vector3& point);

    std::vector<Triangle> triangles;
    EdgeSet edges;
    std::shared_ptr<nf::Mesh> mesh;
    std::vector<Vector3> lineVerts;
    std::vector<uint32_t> lineIndices;
    OrderedHashSet<Vector3, PointHash, ExactPointEqual> vertIndex;
    Ref<Transform> trans;
};

}  // namespace nf::WireframeMesh
