/*
 * Builds one shader program from two GLSL bodies and a header chosen for the current context, then
 * feeds its uniforms. Create compiles it; Use starts a pass by binding the program and putting
 * every uniform group at its plain default, and the setters then change one group at a time.
 * Uniform values stay in the GL program object, so what one draw sets also applies to the next
 * until it is set again.
 */
#include "engine/backend/sdl_gl/GlSurfaceProgram.h"

#include "engine/backend/sdl_gl/GlApi.h"

namespace nf {

namespace {

// The bodies; the first lines, by dialect, come from Header.
const char* kVertexBody = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uMainTexST;
out vec3 vNormal;
out vec2 vUv;
out vec2 vShapeUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vShapeUv = aUv;
    vColor = aColor;
}
)";

// gl_FragCoord lies on pixel centres, so a clip from x 10 to 20 keeps the ten pixels 10 to 19.
// Round particles use the untiled UV: alpha is full up to two thirds of the radius, then fades to
// 0 at the rim (d = 0.9 gives 0.3). A normal of almost no length counts as fully lit, which avoids
// dividing by zero.
const char* kFragmentBody = R"(in vec3 vNormal;
in vec2 vUv;
in vec2 vShapeUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uGrayscale;
uniform int uRoundParticle;
uniform int uClip;
uniform vec4 uClipRect;
out vec4 fragColor;
void main() {
    if (uClip == 1 && (gl_FragCoord.x < uClipRect.x || gl_FragCoord.y < uClipRect.y ||
                       gl_FragCoord.x > uClipRect.z || gl_FragCoord.y > uClipRect.w))
        discard;
    vec4 c = texture(uMainTex, vUv) * uColor * vColor;
    if (uRoundParticle == 1) {
        float d = length(vShapeUv * 2.0 - 1.0);
        c.a *= clamp((1.0 - d) * 3.0, 0.0, 1.0);
    }
    if (uLit == 1) {
        float len = length(vNormal);
        float diffuse = len > 1e-6 ? max(dot(vNormal / len, -uLightDirection), 0.0) : 1.0;
        c.rgb *= uAmbient + uLightColor * diffuse;
    }
    if (uGrayscale == 1) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    fragColor = c;
}
)";

// GLSL wants #version ahead of all other code, so this text must come first. ES fragment shaders
// have no default float precision and would not compile without the precision lines.
std::string Header(GlSurfaceProgram::Dialect dialect) {
    if (dialect == GlSurfaceProgram::Dialect::Gl33Core) return "#version 330 core\n";
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

}  // namespace

std::string GlSurfaceProgram::VertexSource(Dialect dialect) { return Header(dialect) + kVertexBody; }

std::string GlSurfaceProgram::FragmentSource(Dialect dialect) { return Header(dialect) + kFragmentBody; }

std::unique_ptr<GlSurfaceProgram> GlSurfaceProgram::Create(std::string& error) {
    const Dialect dialect = GlIsDesktop() ? Dialect::Gl33Core : Dialect::Gles30;
    const std::string vertex = VertexSource(dialect), fragment = FragmentSource(dialect);
    auto program = std::make_unique<GlShaderProgram>("surface", vertex.c_str(), fragment.c_str(), error);
    if (!program->valid()) return nullptr;
    // The constructor is private, out of reach of make_unique.
    return std::unique_ptr<GlSurfaceProgram>(new GlSurfaceProgram(std::move(program)));
}

void GlSurfaceProgram::Use(const Matrix4& viewProjection) {
    m_Program->Use();
    m_Program->Set("uViewProjection", viewProjection);
    // The sampler reads texture unit 0, so a draw has to bind its texture there.
    m_Program->Set("uMainTex", 0);
    SetModel(Matrix4(1.0f));
    SetSurface(Color::White(), Vector4(1, 1, 0, 0), false);
    SetLighting(Lighting{});
    SetRoundParticles(false);
    SetClip(false);
}

void GlSurfaceProgram::SetModel(const Matrix4& model) {
    m_Program->Set("uModel", model);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale: a scale
    // of (2, 1, 1) multiplies a normal's x by 0.5. The result need not have unit length; the
    // fragment shader divides by it.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    m_Program->Set("uNormalMatrix", normalMatrix);
}

void GlSurfaceProgram::SetSurface(const Color& color, const Vector4& mainTexST, bool grayscale) {
    m_Program->Set("uColor", color);
    m_Program->Set("uMainTexST", mainTexST);
    m_Program->Set("uGrayscale", grayscale ? 1 : 0);
}

void GlSurfaceProgram::SetLighting(const Lighting& lighting) {
    m_Program->Set("uLit", lighting.lit ? 1 : 0);
    // The shader does not normalize this direction: a vector of length 2 would double the diffuse
    // term.
    m_Program->Set("uLightDirection", lighting.direction);
    m_Program->Set("uLightColor", lighting.color);
    m_Program->Set("uAmbient", lighting.ambient);
}

void GlSurfaceProgram::SetRoundParticles(bool round) { m_Program->Set("uRoundParticle", round ? 1 : 0); }

void GlSurfaceProgram::SetClip(bool enabled, const Vector4& rect) {
    m_Program->Set("uClip", enabled ? 1 : 0);
    // When clipping is off the old rectangle may stay, as the shader tests uClip first.
    if (enabled) m_Program->Set("uClipRect", rect);
}

}  // namespace nf
