#pragma once
#include <vector>

#include "engine/backend/sdl_gl/GlStreamBuffer.h"
#include "engine/backend/sdl_gl/GlSurfaceProgram.h"
#include "engine/backend/sdl_gl/GlTextureCache.h"
#include "engine/backend/sdl_gl/TextRasterizer.h"
#include "engine/ui/UiDrawList.h"

namespace nf {

// Draws the UI draw list of a canvas over the 3D picture: image meshes with their sprite texture and
// colour, text pieces rasterized at their on-screen size, in painter's order, clipped by rect masks.
class GlUiRenderer {
public:
    GlUiRenderer(GlSurfaceProgram& program, GlTextureCache& textures, GlStreamBuffer& stream, TextRasterizer& text);

    // The viewport covers the whole screen of `width`×`height` pixels.
    void Draw(const UiCanvasDraw& canvas, int width, int height);

    struct Stats {
        int images = 0;
        int textPieces = 0;
    };
    const Stats& stats() const { return m_Stats; }
    void ResetStats() { m_Stats = Stats{}; }

private:
    void DrawMesh(const UiDrawItem& item);
    void DrawText(const UiDrawItem& item);

    GlSurfaceProgram& m_Program;
    GlTextureCache& m_Textures;
    GlStreamBuffer& m_Stream;
    TextRasterizer& m_Text;
    std::vector<GlVertex> m_Vertices;
    Stats m_Stats;
};

}  // namespace nf
