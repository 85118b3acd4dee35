#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/template/FieldCodec.h"

namespace nf::content {

// Vertex and triangle lists being built, written in the engine's JSON mesh format (Meshes/*.json).
// Triangles are given with the side they face; the winding the engine expects is worked out here.
class MeshData {
public:
    // A new vertex; returns its index.
    uint32_t Vertex(const Vector3& position, const Vector3& normal, const Vector2& uv);
    // A triangle of existing vertices facing `facing` (its winding is flipped when needed).
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const Vector3& facing);
    // A flat quad a-b-c-d (in order around it) facing `normal`, with uvs per corner.
    void Quad(const Vector3 corners[4], const Vector3& normal, const Vector2 uvs[4]);
    void Append(const MeshData& other);

    const std::vector<Vector3>& positions() const { return m_Positions; }
    const std::vector<uint32_t>& triangles() const { return m_Triangles; }

    // Texture coordinates are written when `withUv`. Normals only when `withNormals`: without them the
    // engine computes them, which gives face normals wherever faces have their own vertices (flat
    // slabs); curved surfaces keep their smooth ones.
    TemplateJson ToJson(bool withUv = true, bool withNormals = false) const;

private:
    std::vector<Vector3> m_Positions;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_Uvs;
    std::vector<uint32_t> m_Triangles;
};

}  // namespace nf::content
