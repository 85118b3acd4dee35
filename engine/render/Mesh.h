#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace nf {

enum class MeshTopology { Triangles = 0, Lines = 1 };

// One index list of a mesh, drawn with one material slot of its renderer.
struct SubMesh {
    MeshTopology topology = MeshTopology::Triangles;
    std::vector<uint32_t> indices;
};

// Vertex data and index lists (triangles or line lists). Conventions (left-handed world: x right,
// y up, z forward): a triangle (a, b, c) faces the side of cross(b − a, c − a); seen from that side its
// corners run clockwise on screen. Texture coordinates have v = 0 at the bottom row of a texture.
// version() bumps on every change; renderers and colliders rebuild their copies when it differs.
//
// JSON mesh file ("Meshes/Board.json"), every array flat:
//   { "vertices": [x, y, z, ...],              required
//     "normals":  [x, y, z, ...],              optional, one per vertex; computed when absent
//     "uv":       [u, v, ...],                 optional, one per vertex
//     "colors":   [r, g, b, a, ...],           optional, one per vertex, 0..1
//     "subMeshes": [ { "topology": "triangles" | "lines", "indices": [i, ...] }, ... ] }
// "triangles": [i, ...] may stand in for "subMeshes" (one triangle list).
class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    // The resource path it was loaded from; empty for meshes made or copied in code.
    std::string resourcePath;
    uint64_t id() const { return m_Id; }
    uint64_t version() const { return m_Version; }

    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    const std::vector<Vector3>& normals() const { return m_Normals; }
    const std::vector<Vector2>& uv() const { return m_Uv; }
    const std::vector<Color>& colors() const { return m_Colors; }
    // Setting vertices recalculates the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);

    int subMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    const std::vector<SubMesh>& subMeshes() const { return m_SubMeshes; }
    // Sets the index list of a submesh (added as needed).
    void SetIndices(std::vector<uint32_t> indices, MeshTopology topology, int subMesh = 0);
    // As SetVertices and SetIndices, exchanging storage: the caller gets the previous list back, so a
    // mesh refilled every frame from two buffers allocates nothing once both have grown.
    void SwapVertices(std::vector<Vector3>& vertices);
    void SwapIndices(std::vector<uint32_t>& indices, MeshTopology topology, int subMesh = 0);
    void SetTriangles(std::vector<uint32_t> indices, int subMesh = 0) {
        SetIndices(std::move(indices), MeshTopology::Triangles, subMesh);
    }
    // Every triangle index of the triangle submeshes, in submesh order.
    std::vector<uint32_t> GetTriangles() const;
    int triangleCount() const;

    const Bounds& bounds() const { return m_Bounds; }
    void RecalculateBounds();
    // Area-weighted face normals averaged per vertex.
    void RecalculateNormals();
    void Clear();
    // Call after changing data through other means, so copies are rebuilt.
    void MarkChanged() { ++m_Version; }

    // Reads the JSON mesh format above; null with `error` naming the JSON path when it is invalid.
    static std::shared_ptr<Mesh> FromJson(const nlohmann::json& json, std::string& error);
    nlohmann::json ToJson() const;
    // Registers the Resources loader for ".json" meshes (Resources::Load<Mesh>("Meshes/Board")).
    static void RegisterLoader();

private:
    uint64_t m_Id;
    uint64_t m_Version = 1;
    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_Uv;
    std::vector<Color> m_Colors;
    std::vector<SubMesh> m_SubMeshes;
    Bounds m_Bounds;
};

}  // namespace nf
