#pragma once
#include "engine/backend/sdl_gl/GlApi.h"

#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace nf {

// A linked GLSL program (vertex + fragment) with cached uniform locations.
class GlShaderProgram {
public:
    // Compiles and links; on failure the program is invalid and `error` names the program and the stage.
    GlShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource, std::string& error);
    ~GlShaderProgram();
    GlShaderProgram(const GlShaderProgram&) = delete;
    GlShaderProgram& operator=(const GlShaderProgram&) = delete;

    bool valid() const { return m_Program != 0; }
    const std::string& name() const { return m_Name; }
    void Use() const;

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vector2& value);
    void Set(const char* uniform, const Vector3& value);
    void Set(const char* uniform, const Vector4& value);
    void Set(const char* uniform, const Color& value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const Matrix4& value);

private:
    GLint Location(const char* uniform);
    std::string m_Name;
    GLuint m_Program = 0;
    std::unordered_map<std::string, GLint> m_Locations;
};

}  // namespace nf
