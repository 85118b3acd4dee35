#pragma once
#include <memory>
#include <vector>

#include "engine/backend/sdl_gl/GlStreamBuffer.h"
#include "engine/backend/sdl_gl/GlSurfaceProgram.h"
#include "engine/backend/sdl_gl/GlTextureCache.h"
#include "engine/backend/sdl_gl/TextRasterizer.h"
#include "engine/ui/UiMath.h"
#include "engine/ui/UiMesh.h"

namespace nf {

class Canvas;
class Image;
class Text;
struct UiNode;

// Draws canvases over the 3D picture: each visible image (its mesh: simple, sliced or filled) and each
// text (its laid-out pieces rasterized at the canvas's pixel scale), coloured and faded by the canvas
// groups above them, clipped by rect masks. Coordinates are screen pixels, origin bottom-left.
class GlUiRenderer {
public:
    GlUiRenderer(GlSurfaceProgram& program, GlTextureCache& textures, GlStreamBuffer& stream, TextRasterizer& text);

    // Lays out and draws one root canvas; the viewport covers the whole screen of `width`×`height`.
    void Draw(Canvas& canvas, int width, int height);

    struct Stats {
        int images = 0;
        int textPieces = 0;
    };
    const Stats& stats() const { return m_Stats; }
    void ResetStats() { m_Stats = Stats{}; }

private:
    void DrawNode(Canvas& canvas, const UiNode& node);
    void DrawImage(const Image& image, const Affine2D& screenFromLocal, float alpha);
    void DrawText(const Text& text, const Affine2D& screenFromLocal, float alpha);
    void SetClip(const Canvas& canvas, const UiNode& node);

    GlSurfaceProgram& m_Program;
    GlTextureCache& m_Textures;
    GlStreamBuffer& m_Stream;
    TextRasterizer& m_Text;
    UiMesh m_Mesh;
    std::vector<GlVertex> m_Vertices;
    Stats m_Stats;
};

}  // namespace nf
