#include "gameplay/clipping/WireframeClipMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace nf::WireframeMesh {

WireframeClipMesh::WireframeClipMesh(GameObject& aSourceObject, const std::shared_ptr<nf::Mesh>& aSourceMesh)
    : mesh(std::make_shared<nf::Mesh>()), trans(&aSourceObject.transform()) {
    std::shared_ptr<nf::Mesh> source = aSourceMesh;
    if (!source)
        if (const auto* filter = aSourceObject.GetComponent<MeshFilter>()) source = filter->sharedMesh();
    if (source) AddTriangles(*source);
    mesh->name = "wireframe";
}

WireframeClipMesh::WireframeClipMesh(const nf::Mesh& aSourceMesh) : mesh(std::make_shared<nf::Mesh>()) {
    AddTriangles(aSourceMesh);
    mesh->name = "wireframe";
}

void WireframeClipMesh::AddTriangles(const nf::Mesh& source) {
    const std::vector<Vector3>& points = source.vertices();
    const std::vector<uint32_t> indices = source.GetTriangles();
    triangles.reserve(indices.size() / 3);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // A mesh file is checked when loaded; a mesh built in code may still index past its vertices.
        if (indices[i] >= points.size() || indices[i + 1] >= points.size() || indices[i + 2] >= points.size()) continue;
        triangles.emplace_back(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
    }
}

const std::shared_ptr<nf::Mesh>& WireframeClipMesh::ClipWorld(const Plane& aWorldPlane, bool aOnlyClipLine) {
    if (!trans) return ClipLocal(aWorldPlane, aOnlyClipLine);
    const Vector3 point = -aWorldPlane.normal * aWorldPlane.distance;
    const Vector3 localNormal = trans->InverseTransformDirection(aWorldPlane.normal);
    const Vector3 localPoint = trans->InverseTransformPoint(point);
    return ClipLocal(Plane::FromNormalAndPoint(localNormal, localPoint), aOnlyClipLine);
}

const std::shared_ptr<nf::Mesh>& WireframeClipMesh::ClipLocal(const Plane& aLocalPlane, bool aOnlyClipLine) {
    edges.Clear();
    for (const Triangle& triangle : triangles) triangle.Clip(aLocalPlane, edges, aOnlyClipLine);

    vertIndex.Clear();
    if (lineIndices.size() != 2 * edges.size()) lineIndices = std::vector<uint32_t>(2 * edges.size());
    std::size_t k = 0;
    for (const Edge& segment : edges) {
        lineIndices[2 * k] = IndexOf(segment.P0);
        lineIndices[2 * k + 1] = IndexOf(segment.P1);
        ++k;
    }
    lineVerts.assign(vertIndex.begin(), vertIndex.end());
    // The mesh takes the filled lists and hands back last clip's, which the next clip refills; they are
    // sized to this clip's now, so a steady segment count allocates nothing from the next clip on.
    mesh->SwapVertices(lineVerts);
    mesh->SwapIndices(lineIndices, MeshTopology::Lines, 0);
    lineVerts.reserve(mesh->vertices().size());
    if (lineIndices.size() != 2 * edges.size()) lineIndices = std::vector<uint32_t>(2 * edges.size());
    return mesh;
}

uint32_t WireframeClipMesh::IndexOf(const Vector3& point) { return static_cast<uint32_t>(vertIndex.Insert(point)); }

}  // namespace nf::WireframeMesh
