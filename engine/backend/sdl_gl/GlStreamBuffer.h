#pragma once
#include "engine/backend/sdl_gl/GlApi.h"

#include <vector>

#include "engine/backend/sdl_gl/GlVertex.h"

namespace nf {

// Vertices built on the CPU every frame (line renderers, particles, UI quads), drawn unindexed.
class GlStreamBuffer {
public:
    GlStreamBuffer();
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    // Uploads and draws `vertices` as `mode` (GL_TRIANGLES, GL_LINES...).
    void Draw(GLenum mode, const std::vector<GlVertex>& vertices);

private:
    GLuint m_Vao = 0;
    GLuint m_Vbo = 0;
    std::size_t m_Capacity = 0;  // vertices
};

}  // namespace nf
