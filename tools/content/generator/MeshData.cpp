/*
 * Collects vertices and triangle indices and turns them into flat JSON arrays. Positions, normals
 * and uvs are parallel lists that share one index, and vertices must be added before the triangles
 * that use them. Quad goes through Vertex and Triangle, so the winding is decided in one place.
 */
#include "tools/content/generator/MeshData.h"

#include "tools/content/generator/JsonNumbers.h"

namespace nf::content {

uint32_t MeshData::Vertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
    m_Positions.push_back(position);
    m_Normals.push_back(normal);
    m_Uvs.push_back(uv);
    return static_cast<uint32_t>(m_Positions.size() - 1);
}

void MeshData::Triangle(uint32_t a, uint32_t b, uint32_t c, const Vector3& facing) {
    // The engine's triangle (a, b, c) faces the side of cross(b - a, c - a).
    const Vector3 n = glm::cross(m_Positions[b] - m_Positions[a], m_Positions[c] - m_Positions[a]);
    // With a (0,0,0), b (1,0,0), c (0,0,1) the cross product is (0,-1,0); for an upward facing the
    // dot product is -1, so b and c swap. A dot product of zero keeps the given order.
    if (glm::dot(n, facing) < 0) std::swap(b, c);
    m_Triangles.insert(m_Triangles.end(), {a, b, c});
}

void MeshData::Quad(const Vector3 corners[4], const Vector3& normal, const Vector2 uvs[4]) {
    uint32_t v[4];
    for (int i = 0; i < 4; ++i) v[i] = Vertex(corners[i], normal, uvs[i]);
    // Both triangles share the diagonal from corner 0 to corner 2.
    Triangle(v[0], v[1], v[2], normal);
    Triangle(v[0], v[2], v[3], normal);
}

void MeshData::Append(const MeshData& other) {
    // Taken before the lists grow: with 4 vertices already here, index 0 of the other mesh becomes
    // 4.
    const auto base = static_cast<uint32_t>(m_Positions.size());
    m_Positions.insert(m_Positions.end(), other.m_Positions.begin(), other.m_Positions.end());
    m_Normals.insert(m_Normals.end(), other.m_Normals.begin(), other.m_Normals.end());
    m_Uvs.insert(m_Uvs.end(), other.m_Uvs.begin(), other.m_Uvs.end());
    for (const uint32_t i : other.m_Triangles) m_Triangles.push_back(base + i);
}

TemplateJson MeshData::ToJson(bool withUv, bool withNormals) const {
    TemplateJson vertices = TemplateJson::array(), normals = TemplateJson::array(), uv = TemplateJson::array();
    for (std::size_t i = 0; i < m_Positions.size(); ++i) {
        for (int k = 0; k < 3; ++k) vertices.push_back(JsonNumbers::Round(m_Positions[i][k], 3));
        for (int k = 0; k < 3; ++k) normals.push_back(JsonNumbers::Round(m_Normals[i][k], 3));
        for (int k = 0; k < 2; ++k) uv.push_back(JsonNumbers::Round(m_Uvs[i][k], 3));
    }
    TemplateJson json = TemplateJson::object();
    json["vertices"] = std::move(vertices);
    if (withNormals) json["normals"] = std::move(normals);
    if (withUv) json["uv"] = std::move(uv);
    json["triangles"] = m_Triangles;
    return json;
}

}  // namespace nf::content
