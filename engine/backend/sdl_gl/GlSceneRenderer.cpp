/*
 * Draws one camera's view of the scene in a fixed order: clear, opaque meshes, lines, transparent
 * meshes, particles. Draw collects the visible submeshes into a sorted list first, then walks it
 * twice so that blended surfaces meet a depth buffer already filled by the opaque ones. Lines and
 * particles are expanded on the CPU into world-space triangles in m_Vertices, a scratch vector
 * both clear before filling, and go out through the stream buffer. Each draw sets its own
 * blending, model, surface, lighting and texture on the shared program, because those values
 * persist from one draw to the next.
 */
#include "engine/backend/sdl_gl/GlSceneRenderer.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"

namespace nf {

namespace {

// A null material counts as unlit, and so does a shader name other than exactly "Lit".
bool IsLit(const Material* m) { return m && m->shader == "Lit"; }

// Transparent draws still test depth but do not write it, so one blended surface cannot hide
// another drawn after it. Alpha has its own source factor of one: a 0.5 alpha over an empty target
// stores 0.5, where the colour factor would store 0.25. That matters for render textures laid over
// other pictures.
void SetBlending(bool transparent) {
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

Vector3 ToVector(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

GlSceneRenderer::GlSceneRenderer(GlSurfaceProgram& program, GlTextureCache& textures, GlMeshCache& meshes,
                                 GlStreamBuffer& stream)
    : m_Program(program), m_Textures(textures), m_Meshes(meshes), m_Stream(stream) {}

// The first directional light in scene order lights everything; later ones and other light types
// have no effect here. The direction is normalized because the shader uses its dot product with
// the normal as the diffuse factor.
GlSurfaceProgram::Lighting GlSceneRenderer::SceneLighting(const RenderScene& scene) {
    GlSurfaceProgram::Lighting lighting;
    lighting.lit = true;
    for (const Light* light : scene.lights) {
        if (light->type != LightType::Directional) continue;
        lighting.direction = glm::normalize(light->direction());
        lighting.color = ToVector(light->color) * light->intensity;
        lighting.ambient = ToVector(light->ambient);
        return lighting;
    }
    // Without a light, lit surfaces show their own colour.
    lighting.color = Vector3(0);
    // With zero light colour the shader's factor is 1 + 0 * diffuse = 1, whatever the normal.
    lighting.ambient = Vector3(1);
    return lighting;
}

// The program samples unit 0. A null texture becomes the white one, so the sample multiplies the
// colour by 1.
void GlSceneRenderer::BindTexture(const std::shared_ptr<Texture>& texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? m_Textures.Get(*texture) : m_Textures.White());
}

void GlSceneRenderer::CollectMeshes(const Camera& camera, const RenderScene& scene, std::vector<MeshDraw>& out) {
    const Vector3 eye = camera.transform().position();
    for (const MeshRenderer* renderer : scene.meshRenderers) {
        if (!camera.Sees(renderer->gameObject().layer)) continue;
        const MeshFilter* filter = renderer->meshFilter();
        const auto mesh = filter ? filter->sharedMesh() : nullptr;
        if (!mesh) continue;
        const GlMeshCache::Buffers* buffers = m_Meshes.Get(*mesh);
        // The cache may return no buffers for a mesh, and such a renderer is skipped.
        if (!buffers) continue;
        // Measured once per renderer to the centre of its bounds, so its submeshes tie on distance
        // and the stable sort keeps them in slot order.
        const float distance = glm::length(renderer->bounds().center - eye);
        for (int s = 0; s < static_cast<int>(buffers->subMeshes.size()); ++s) {
            const auto material = renderer->MaterialForSlot(s);
            if (!material || buffers->subMeshes[static_cast<std::size_t>(s)].count == 0) continue;
            // A material not marked transparent still moves to the blended pass when its resolved
            // colour, which may differ per slot, has alpha below 1.
            const bool transparent = material->transparent || renderer->ResolveColor(s).a < 1.0f;
            out.push_back(MeshDraw{renderer, buffers, s, material.get(), transparent,
                                   material->renderQueue + renderer->sortingOrder, distance});
        }
    }
    // Transparency outranks the queue: an opaque draw with queue 5 comes before a transparent one
    // with queue 1. Within one queue, opaque draws go near to far so hidden fragments fail the
    // depth test early, and transparent ones far to near so each blends over what lies behind it.
    std::stable_sort(out.begin(), out.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.transparent ? a.distance > b.distance : a.distance < b.distance;
    });
}

void GlSceneRenderer::DrawMesh(const MeshDraw& draw, const GlSurfaceProgram::Lighting& lighting) {
    const GlMeshCache::Range& range = draw.buffers->subMeshes[static_cast<std::size_t>(draw.subMesh)];
    SetBlending(draw.transparent);
    m_Program.SetModel(draw.renderer->transform().localToWorldMatrix());
    m_Program.SetSurface(draw.renderer->ResolveColor(draw.subMesh), draw.renderer->ResolveMainTextureST(draw.subMesh),
                         draw.material->grayscale);
    GlSurfaceProgram::Lighting unlit;
    // Only triangle ranges of a lit material receive the scene light; line or point ranges get the
    // default unlit values.
    m_Program.SetLighting(IsLit(draw.material) && range.mode == GL_TRIANGLES ? lighting : unlit);
    BindTexture(draw.renderer->ResolveMainTexture(draw.subMesh));
    glBindVertexArray(draw.buffers->vao);
    // With an element buffer bound through the vertex array, the last argument is a byte offset
    // into that buffer, not a real pointer.
    glDrawElements(range.mode, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.offset));
    ++m_Stats.meshDraws;
}

// Builds a ribbon facing the camera, with width and colour interpolated by the distance travelled
// along the line rather than by point index.
void GlSceneRenderer::DrawLine(const LineRenderer& line, const Vector3& cameraPosition) {
    std::vector<Vector3> points = line.WorldPositions();
    std::erase_if(points, [&, previous = std::optional<Vector3>()](const Vector3& p) mutable {
        const bool repeat = previous && glm::length(p - *previous) < 1e-6f;
        previous = p;
        return repeat;
    });
    // A ribbon needs at least one segment, and along.back() below needs a non-empty vector.
    if (points.size() < 2) return;
    // Running length up to each point. Segments of length 1 and 3 give 0, 1, 4, so t becomes 0,
    // 0.25 and 1.
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    const float total = along.back() > 0 ? along.back() : 1.0f;

    // One pair of corners per point, across the mean direction of its two segments, so joints close.
    std::vector<GlVertex> left(points.size()), right(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 p = points[i];
        // Runs from the previous point to the next, clamped at both ends, where it covers just the
        // single adjoining segment. Its length does not matter, since only the direction of the
        // cross product is used.
        const Vector3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const float t = along[i] / total;
        const float width = line.startWidth + (line.endWidth - line.startWidth) * t;
        const Color color = Lerp(line.startColor, line.endColor, t);
        // Perpendicular to both the line and the view ray, so the ribbon turns its flat side to
        // the camera. A width of 0.2 puts the corners 0.1 to each side.
        Vector3 side = glm::cross(tangent, cameraPosition - p);
        // When the line points straight at the camera the cross product vanishes; a zero side
        // collapses the ribbon there instead of normalizing to NaN.
        side = glm::length(side) > 1e-6f ? glm::normalize(side) * (width * 0.5f) : Vector3(0);
        left[i] = GlVertex{p - side, {0, 0, -1}, {t, 0}, color};
        right[i] = GlVertex{p + side, {0, 0, -1}, {t, 1}, color};
    }
    m_Vertices.clear();
    // Two triangles per segment, so n points give 6 * (n - 1) vertices; neighbouring segments
    // share corner positions and leave no gap.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        m_Vertices.insert(m_Vertices.end(), {left[i], right[i], right[i + 1], left[i], right[i + 1], left[i + 1]});

    const auto material = line.sharedMaterial();
    SetBlending(true);
    // The vertices are already in world space, so the model matrix must be identity.
    m_Program.SetModel(Matrix4(1.0f));
    m_Program.SetSurface(material ? line.ResolveColor(0) : Color::White(), line.ResolveMainTextureST(0),
                         material && material->grayscale);
    m_Program.SetLighting(GlSurfaceProgram::Lighting{});
    BindTexture(line.ResolveMainTexture(0));
    // The ribbon must show whichever way its triangles wind. Culling goes back on because
    // transparent meshes follow.
    glDisable(GL_CULL_FACE);
    m_Stream.Draw(GL_TRIANGLES, m_Vertices);
    glEnable(GL_CULL_FACE);
    ++m_Stats.lineRenderers;
}

// Expands each particle into a quad spanned by the camera's right and up vectors, then draws the
// whole system in one call. Particles keep their stored order and are not sorted by depth.
void GlSceneRenderer::DrawParticles(const ParticleSystem& system, const Vector3& right, const Vector3& up) {
    if (system.particles().empty()) return;
    m_Vertices.clear();
    for (const Particle& p : system.particles()) {
        const Vector3 c = system.WorldPosition(p);
        const float half = system.CurrentSize(p) * 0.5f;
        const Color color = system.CurrentColor(p);
        const Vector3 r = right * half, u = up * half;
        GlVertex bl{c - r - u, {0, 0, -1}, {0, 0}, color}, tl{c - r + u, {0, 0, -1}, {0, 1}, color},
            tr{c + r + u, {0, 0, -1}, {1, 1}, color}, br{c + r - u, {0, 0, -1}, {1, 0}, color};
        m_Vertices.insert(m_Vertices.end(), {bl, tl, tr, bl, tr, br});
    }
    const Material* material = system.material.get();
    const auto texture = material ? material->mainTexture : nullptr;
    SetBlending(true);
    m_Program.SetModel(Matrix4(1.0f));
    m_Program.SetSurface(material ? material->color : Color::White(), Vector4(1, 1, 0, 0),
                         material && material->grayscale);
    m_Program.SetLighting(GlSurfaceProgram::Lighting{});
    // Without a texture the shader fades each quad into a disc. The flag is cleared after the
    // draw, since the uniform would otherwise carry over to later draws.
    m_Program.SetRoundParticles(!texture);
    BindTexture(texture);
    glDisable(GL_CULL_FACE);
    m_Stream.Draw(GL_TRIANGLES, m_Vertices);
    glEnable(GL_CULL_FACE);
    m_Program.SetRoundParticles(false);
    m_Stats.particles += system.particleCount();
}

void GlSceneRenderer::Draw(const Camera& camera, const RenderScene& scene) {
    m_Stats = Stats{};
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor: {
            const Color& bg = camera.backgroundColor;
            // A render texture keeps the background's alpha, so a picture may be laid over others.
            glClearColor(bg.r, bg.g, bg.b, camera.targetTexture ? bg.a : 1.0f);
            // glClear leaves depth untouched while the depth mask is off, so the mask must be on
            // first.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::DepthOnly:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing: break;
    }
    glEnable(GL_DEPTH_TEST);
    // Fragments at equal depth pass, so a later draw on exactly the same surface shows instead of
    // being rejected.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // front faces run clockwise on screen (see Mesh.h)

    // Must precede the draws: it makes the program current and resets its per-draw uniforms.
    m_Program.Use(camera.projectionMatrix() * camera.viewMatrix());
    const GlSurfaceProgram::Lighting lighting = SceneLighting(scene);

    std::vector<MeshDraw> draws;
    CollectMeshes(camera, scene, draws);
    for (const MeshDraw& d : draws)
        if (!d.transparent) DrawMesh(d, lighting);
    const Vector3 eye = camera.transform().position();
    // Lines blend without writing depth, so opaque meshes hide them, while transparent meshes are
    // blended over them even when farther away.
    for (const LineRenderer* line : scene.lineRenderers)
        if (camera.Sees(line->gameObject().layer)) DrawLine(*line, eye);
    for (const MeshDraw& d : draws)
        if (d.transparent) DrawMesh(d, lighting);
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    for (const ParticleSystem* system : scene.particleSystems)
        if (camera.Sees(system->gameObject().layer)) DrawParticles(*system, right, up);

    // Leaves blending, culling and depth testing off and depth writes on, whatever the last draw
    // used.
    SetBlending(false);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace nf
