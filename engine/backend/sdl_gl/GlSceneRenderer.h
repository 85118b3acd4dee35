#pragma once
#include <vector>

#include "engine/backend/sdl_gl/GlMeshCache.h"
#include "engine/backend/sdl_gl/GlStreamBuffer.h"
#include "engine/backend/sdl_gl/GlSurfaceProgram.h"
#include "engine/backend/sdl_gl/GlTextureCache.h"

namespace nf {

class Camera;
class LineRenderer;
class Material;
class MeshRenderer;
class ParticleSystem;
class RenderScene;

// Draws what one camera sees of the render scene: mesh renderers (lit or unlit, textured, transparent,
// grayscale, property blocks; opaque first, then transparent ones back to front), line renderers as
// camera-facing ribbons, particles as camera-facing quads.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlSurfaceProgram& program, GlTextureCache& textures, GlMeshCache& meshes, GlStreamBuffer& stream);

    // The viewport is already set; clears by the camera's flags, then draws.
    void Draw(const Camera& camera, const RenderScene& scene);

    // Counts of the last Draw (for tests and measurements).
    struct Stats {
        int meshDraws = 0;
        int lineRenderers = 0;
        int particles = 0;
    };
    const Stats& stats() const { return m_Stats; }

private:
    struct MeshDraw {
        const MeshRenderer* renderer;
        const GlMeshCache::Buffers* buffers;
        int subMesh;
        const Material* material;
        bool transparent;
        int queue;
        float distance;
    };
    void CollectMeshes(const Camera& camera, const RenderScene& scene, std::vector<MeshDraw>& out);
    void DrawMesh(const MeshDraw& draw, const GlSurfaceProgram::Lighting& lighting);
    void DrawLine(const LineRenderer& line, const Vector3& cameraPosition);
    void DrawParticles(const ParticleSystem& system, const Vector3& right, const Vector3& up);
    void BindTexture(const std::shared_ptr<class Texture>& texture);
    static GlSurfaceProgram::Lighting SceneLighting(const RenderScene& scene);

    GlSurfaceProgram& m_Program;
    GlTextureCache& m_Textures;
    GlMeshCache& m_Meshes;
    GlStreamBuffer& m_Stream;
    std::vector<GlVertex> m_Vertices;
    Stats m_Stats;
};

}  // namespace nf
