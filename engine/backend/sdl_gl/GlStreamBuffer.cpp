/*
 * Keeps one vertex array and one growing vertex buffer, and refills the buffer from its start on
 * each draw. The GL objects are made in the constructor and freed in the destructor, so both need
 * a current context.
 */
#include "engine/backend/sdl_gl/GlStreamBuffer.h"

namespace nf {

GlStreamBuffer::GlStreamBuffer() {
    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(1, &m_Vbo);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    GlVertex::DeclareAttributes();
}

GlStreamBuffer::~GlStreamBuffer() {
    glDeleteBuffers(1, &m_Vbo);
    glDeleteVertexArrays(1, &m_Vao);
}

void GlStreamBuffer::Draw(GLenum mode, const std::vector<GlVertex>& vertices) {
    if (vertices.empty()) return;
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex));
    // Growing to twice the need avoids reallocating for small increases: 600 vertices reserve
    // 1200, and later draws up to 1200 reuse that storage.
    if (vertices.size() > m_Capacity) {
        m_Capacity = vertices.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Capacity * sizeof(GlVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace nf
