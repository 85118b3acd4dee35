#pragma once
#include <memory>
#include <string>

#include "engine/backend/sdl_gl/GlMeshCache.h"
#include "engine/backend/sdl_gl/GlRenderTargets.h"
#include "engine/backend/sdl_gl/GlSceneRenderer.h"
#include "engine/backend/sdl_gl/GlStreamBuffer.h"
#include "engine/backend/sdl_gl/GlSurfaceProgram.h"
#include "engine/backend/sdl_gl/GlTextureCache.h"
#include "engine/backend/sdl_gl/GlUiRenderer.h"
#include "engine/backend/sdl_gl/TextRasterizer.h"

namespace nf {

class Camera;
class RenderScene;
class TtfFontCache;
class World;

// The desktop picture of a world, in the current GL context: every enabled camera by increasing depth
// (its viewport rect, clear flags, 3D content), each followed by the canvases it draws, then the overlay
// canvases. Cameras that draw into a render texture draw first, into that texture's GPU picture
// (GlRenderTargets), which every later draw sampling the texture then shows.
class GlRenderer {
public:
    // Null with `error` set when the GL programs cannot be built.
    static std::unique_ptr<GlRenderer> Create(std::shared_ptr<TtfFontCache> fonts, std::string& error);

    void Render(World& world, int width, int height);

    struct Stats {
        int cameras = 0;         // every camera drawn, those into textures included
        int textureCameras = 0;  // cameras drawn into render textures
        int canvases = 0;
        int meshDraws = 0;
        int lineRenderers = 0;
        int particles = 0;
        int images = 0;
        int textPieces = 0;
    };
    // What the last Render drew.
    const Stats& stats() const { return m_Stats; }

private:
    GlRenderer(std::unique_ptr<GlSurfaceProgram> program, std::shared_ptr<TtfFontCache> fonts);
    void DrawIntoTexture(const Camera& camera, const RenderScene& scene);
    void CountSceneDraw();

    std::unique_ptr<GlSurfaceProgram> m_Program;
    GlTextureCache m_Textures;
    GlRenderTargets m_Targets;
    GlMeshCache m_Meshes;
    GlStreamBuffer m_Stream;
    TextRasterizer m_Text;
    GlSceneRenderer m_Scene;
    GlUiRenderer m_Ui;
    Stats m_Stats;
};

}  // namespace nf
