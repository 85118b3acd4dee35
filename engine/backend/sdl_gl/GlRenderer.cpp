/*
 * Draws one frame of a world: first the cameras that target render textures, then the screen
 * cameras with their canvases, then the canvases without a camera. The scene and UI drawers share
 * one shader program and one set of caches, all owned here. Each Render call starts by clearing
 * the statistics and ends by letting the caches discard what is no longer needed, so it should run
 * once per frame.
 */
#include "engine/backend/sdl_gl/GlRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/UiDrawList.h"

namespace nf {

std::unique_ptr<GlRenderer> GlRenderer::Create(std::shared_ptr<TtfFontCache> fonts, std::string& error) {
    auto program = GlSurfaceProgram::Create(error);
    if (!program) return nullptr;
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(program), std::move(fonts)));
}

// Members are initialised in the order the class declares them, so the program and caches must be
// declared ahead of m_Scene and m_Ui, which receive them.
GlRenderer::GlRenderer(std::unique_ptr<GlSurfaceProgram> program, std::shared_ptr<TtfFontCache> fonts)
    : m_Program(std::move(program)),
      m_Targets(m_Textures),
      m_Text(std::move(fonts)),
      m_Scene(*m_Program, m_Textures, m_Meshes, m_Stream),
      m_Ui(*m_Program, m_Textures, m_Stream, m_Text) {}

// Runs after each scene draw and adds its figures to the totals for the frame.
void GlRenderer::CountSceneDraw() {
    ++m_Stats.cameras;
    m_Stats.meshDraws += m_Scene.stats().meshDraws;
    m_Stats.lineRenderers += m_Scene.stats().lineRenderers;
    m_Stats.particles += m_Scene.stats().particles;
}

void GlRenderer::DrawIntoTexture(const Camera& camera, const RenderScene& scene) {
    const std::shared_ptr<RenderTexture>& target = camera.targetTexture;
    if (!m_Targets.Begin(target)) return;
    const Vector4 r = camera.rect;
    const int tw = target->width(), th = target->height();
    // The rect holds fractions of the target: with a width of 256, an x of 0.5 becomes pixel 128.
    const int x = static_cast<int>(std::lround(r.x * tw)), y = static_cast<int>(std::lround(r.y * th));
    const int w = static_cast<int>(std::lround(r.z * tw)), h = static_cast<int>(std::lround(r.w * th));
    if (w > 0 && h > 0) {
        glViewport(x, y, w, h);
        // A viewport does not limit glClear but the scissor does, so a clear cannot spill outside
        // the camera's rect.
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        m_Scene.Draw(camera, scene);
        glDisable(GL_SCISSOR_TEST);
        CountSceneDraw();
        ++m_Stats.textureCameras;
    }
    // End also runs when the rect was empty, because Begin has left the texture's framebuffer
    // bound.
    m_Targets.End(target);
}

void GlRenderer::Render(World& world, int width, int height) {
    m_Stats = Stats{};
    m_Ui.ResetStats();
    glViewport(0, 0, width, height);
    // The scissor must be off and depth writes on, or the clear would miss part of the screen or
    // leave old depth behind.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const RenderScene& scene = RenderScene::Of(world);
    const std::vector<UiCanvasDraw> canvases = UiDrawList::Build(world);
    // Cameras drawing into render textures first, so the screen's draws of those textures see this
    // frame's picture.
    for (Camera* camera : Camera::allCameras(world))
        if (camera->targetTexture) DrawIntoTexture(*camera, scene);
    for (Camera* camera : Camera::allCameras(world)) {
        if (camera->targetTexture) continue;
        const Vector4 r = camera->rect;
        const int x = static_cast<int>(std::lround(r.x * width)), y = static_cast<int>(std::lround(r.y * height));
        const int w = static_cast<int>(std::lround(r.z * width)), h = static_cast<int>(std::lround(r.w * height));
        if (w <= 0 || h <= 0) continue;
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        m_Scene.Draw(*camera, scene);
        glDisable(GL_SCISSOR_TEST);
        CountSceneDraw();
        // Canvases tied to a camera follow its scene directly, so a later camera with an
        // overlapping rect can draw over them.
        for (const UiCanvasDraw& canvas : canvases)
            if (canvas.camera == camera) {
                m_Ui.Draw(canvas, width, height);
                ++m_Stats.canvases;
            }
    }
    // Canvases without a camera come last and so lie on top of every camera's picture.
    for (const UiCanvasDraw& canvas : canvases)
        if (!canvas.camera) {
            m_Ui.Draw(canvas, width, height);
            ++m_Stats.canvases;
        }
    // The UI figures add up over the whole frame since ResetStats, so they are copied once here.
    m_Stats.images = m_Ui.stats().images;
    m_Stats.textPieces = m_Ui.stats().textPieces;

    // Freeing a target makes the texture cache forget its picture, so this runs before the texture
    // cache's own cleanup.
    m_Targets.EndFrame();
    m_Textures.EndFrame();
    m_Meshes.EndFrame();
    m_Text.EndFrame();
}

}  // namespace nf
