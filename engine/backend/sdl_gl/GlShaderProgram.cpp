/*
 * Builds a GL program from two shader sources and sets its uniforms by name. The constructor
 * compiles both stages and links them, and stores the program name only when all of that
 * succeeded, so a zero name means failure. Location remembers each uniform lookup for the Set
 * overloads. Those write to whichever program is current, so Use must come before Set.
 */
#include "engine/backend/sdl_gl/GlShaderProgram.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace nf {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating zero. At least one zeroed byte is allocated, so
    // an object without a log gives an empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// Returns 0 and fills error on failure, having deleted the shader; on success the caller owns the
// returned name.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlShaderProgram::GlShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource,
                                 std::string& error)
    : m_Name(std::move(name)) {
    std::string stageError;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, stageError);
    if (!vs) {
        error = "shader " + m_Name + ": vertex stage: " + stageError;
        return;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, stageError);
    if (!fs) {
        // The vertex stage has already compiled and must be released before this early return.
        glDeleteShader(vs);
        error = "shader " + m_Name + ": fragment stage: " + stageError;
        return;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion and frees it along with the program, so both
    // can be released here whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader " + m_Name + ": link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return;
    }
    m_Program = program;
}

// A failed construction left the name at 0, so there is nothing to delete.
GlShaderProgram::~GlShaderProgram() {
    if (m_Program) glDeleteProgram(m_Program);
}

void GlShaderProgram::Use() const { glUseProgram(m_Program); }

// A name the linker does not know, or has optimized away, yields -1. That is cached too, and
// glUniform calls ignore location -1, so setting such a uniform does nothing.
GLint GlShaderProgram::Location(const char* uniform) {
    auto it = m_Locations.find(uniform);
    if (it != m_Locations.end()) return it->second;
    GLint location = glGetUniformLocation(m_Program, uniform);
    m_Locations.emplace(uniform, location);
    return location;
}

void GlShaderProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void GlShaderProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void GlShaderProgram::Set(const char* uniform, const Vector2& value) { glUniform2f(Location(uniform), value.x, value.y); }
void GlShaderProgram::Set(const char* uniform, const Vector3& value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}
void GlShaderProgram::Set(const char* uniform, const Vector4& value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}
void GlShaderProgram::Set(const char* uniform, const Color& value) {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}
void GlShaderProgram::Set(const char* uniform, const glm::mat3& value) {
    // glm stores matrices by column as GL expects, hence no transpose.
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GlShaderProgram::Set(const char* uniform, const Matrix4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace nf
