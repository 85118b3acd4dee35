#include "engine/backend/sdl_gl/GlMeshCache.h"

#include "engine/backend/sdl_gl/GlVertex.h"

namespace nf {

namespace {
// A mesh drawn every frame keeps its buffers; one not drawn for this many frames (its object gone,
// hidden or off screen, or drawn once into a picture) gives them back. Drawing it again uploads it
// again, which for an object shown after a pause costs less than keeping every mesh's buffers.
constexpr uint64_t kFreeAfterIdleFrames = 10;
}

GlMeshCache::~GlMeshCache() {
    for (auto& [id, b] : m_Entries) Free(b);
}

void GlMeshCache::Free(Buffers& b) {
    if (b.vao) glDeleteVertexArrays(1, &b.vao);
    if (b.vbo) glDeleteBuffers(1, &b.vbo);
    if (b.ebo) glDeleteBuffers(1, &b.ebo);
    b = Buffers{};
}

const GlMeshCache::Buffers* GlMeshCache::Get(const Mesh& mesh) {
    if (mesh.vertices().empty()) return nullptr;
    Buffers& b = m_Entries[mesh.id()];
    b.lastUsedFrame = m_Frame;
    // A new entry has no vertex array yet, so it is built even if its version happens to match.
    if (b.vao && b.version == mesh.version()) {
        glBindVertexArray(b.vao);
        return &b;
    }
    Build(mesh, b);
    return &b;
}

void GlMeshCache::Build(const Mesh& mesh, Buffers& b) {
    // A rebuild keeps the existing GL names and only replaces their contents.
    if (!b.vao) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ebo);
    }
    const auto& positions = mesh.vertices();
    std::vector<GlVertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        GlVertex& v = vertices[i];
        v.position = positions[i];
        // Attribute lists may be shorter than the positions; the vertices left over keep
        // GlVertex's defaults.
        if (i < mesh.normals().size()) v.normal = mesh.normals()[i];
        if (i < mesh.uv().size()) v.uv = mesh.uv()[i];
        if (i < mesh.colors().size()) v.color = mesh.colors()[i];
    }
    std::vector<uint32_t> indices;
    b.subMeshes.clear();
    const auto vertexCount = static_cast<uint32_t>(positions.size());
    for (const SubMesh& s : mesh.subMeshes()) {
        Range r{s.topology == MeshTopology::Lines ? GLenum(GL_LINES) : GLenum(GL_TRIANGLES), 0,
                indices.size() * sizeof(uint32_t)};
        // Indices past the vertex list would read outside the buffer: such primitives are dropped.
        const std::size_t corners = s.topology == MeshTopology::Lines ? 2 : 3;
        // An incomplete primitive at the end is ignored: 7 triangle indices give two triangles.
        for (std::size_t p = 0; p + corners <= s.indices.size(); p += corners) {
            bool inside = true;
            for (std::size_t k = 0; k < corners; ++k) inside = inside && s.indices[p + k] < vertexCount;
            if (!inside) continue;
            indices.insert(indices.end(), s.indices.begin() + static_cast<std::ptrdiff_t>(p),
                           s.indices.begin() + static_cast<std::ptrdiff_t>(p + corners));
        }
        // The offset is in bytes and the count in indices. If a range starts at byte 24 and the
        // list now holds 15 indices, the count is 15 - 6 = 9.
        r.count = static_cast<GLsizei>(indices.size() - r.offset / sizeof(uint32_t));
        // A range is added even when its count is 0, so positions here match the mesh's own
        // submesh list.
        b.subMeshes.push_back(r);
    }
    // The vertex array must be bound first, as it records both the attribute layout and the index
    // buffer binding.
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    GlVertex::DeclareAttributes();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.empty() ? nullptr : indices.data(), GL_STATIC_DRAW);
    b.version = mesh.version();
}

void GlMeshCache::EndFrame() {
    ++m_Frame;
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (m_Frame - it->second.lastUsedFrame > kFreeAfterIdleFrames) {
            Free(it->second);
            it = m_Entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace nf
