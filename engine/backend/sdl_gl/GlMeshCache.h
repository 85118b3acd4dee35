#pragma once
#include "engine/backend/sdl_gl/GlApi.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

namespace nf {

// GPU copies of meshes keyed by Mesh::id(), rebuilt whenever Mesh::version() changes; entries not
// drawn for a few frames are freed.
class GlMeshCache {
public:
    struct Range {
        GLenum mode;  // GL_TRIANGLES or GL_LINES
        GLsizei count;
        std::size_t offset;  // bytes into the index buffer
    };
    struct Buffers {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ebo = 0;
        std::vector<Range> subMeshes;
        uint64_t version = 0;
        uint64_t lastUsedFrame = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Bound and ready to draw with the ranges; null for a mesh without vertices.
    const Buffers* Get(const Mesh& mesh);
    void EndFrame();

private:
    void Build(const Mesh& mesh, Buffers& b);
    static void Free(Buffers& b);
    std::unordered_map<uint64_t, Buffers> m_Entries;
    uint64_t m_Frame = 0;
};

}  // namespace nf
