#pragma once
#include "engine/backend/sdl_gl/GlApi.h"

#include "engine/core/Math.h"

namespace nf {

// The one vertex layout of every draw: position, normal, texture coordinate, colour.
struct GlVertex {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 0, -1};
    Vector2 uv{0, 0};
    Color color{1, 1, 1, 1};

    // Declares the attributes (locations 0–3) for the bound VAO and array buffer.
    static void DeclareAttributes() {
        const GLsizei stride = sizeof(GlVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, color)));
    }
};

}  // namespace nf
