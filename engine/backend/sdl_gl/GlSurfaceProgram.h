#pragma once
#include <memory>
#include <string>

#include "engine/backend/sdl_gl/GlShaderProgram.h"

namespace nf {

// The one GLSL program every draw uses: texture × colour × vertex colour, optional lighting by one
// directional light plus ambient, optional grayscale, optional round particles, optional clip rectangle
// in window pixels (UI masks).
class GlSurfaceProgram {
public:
    // The same program as GLSL 3.30 core (desktop OpenGL 3.3) or GLSL ES 3.00 (OpenGL ES 3.0, Android).
    enum class Dialect { Gl33Core, Gles30 };
    static std::string VertexSource(Dialect dialect);
    static std::string FragmentSource(Dialect dialect);
    // In the current context's dialect; null with `error` set when it does not compile.
    static std::unique_ptr<GlSurfaceProgram> Create(std::string& error);

    GlShaderProgram& program() { return *m_Program; }

    struct Lighting {
        bool lit = false;
        Vector3 direction{0, 0, 1};  // the way the light travels
        Vector3 color{1, 1, 1};      // colour × intensity
        Vector3 ambient{1, 1, 1};
    };
    // Per draw.
    void Use(const Matrix4& viewProjection);
    void SetModel(const Matrix4& model);
    void SetSurface(const Color& color, const Vector4& mainTexST, bool grayscale);
    void SetLighting(const Lighting& lighting);
    void SetRoundParticles(bool round);
    // A clip rectangle in window pixels (min x, min y, max x, max y), or none.
    void SetClip(bool enabled, const Vector4& rect = {});

private:
    explicit GlSurfaceProgram(std::unique_ptr<GlShaderProgram> program) : m_Program(std::move(program)) {}
    std::unique_ptr<GlShaderProgram> m_Program;
};

}  // namespace nf
