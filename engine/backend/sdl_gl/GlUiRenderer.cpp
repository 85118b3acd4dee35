/*
 * Draws the items of one canvas in list order, so later items cover earlier ones. Draw sets up a
 * pixel-sized projection with blending and no depth test, then sends each item to DrawMesh or
 * DrawText with its own clip rectangle. Both build plain triangles in the shared m_Vertices and
 * draw them through the stream buffer, setting the surface and texture they need.
 */
#include "engine/backend/sdl_gl/GlUiRenderer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace nf {

namespace {

// A z of 0 lies inside the projection's -1 to 1 range. The normal has no effect because UI draws
// stay unlit.
GlVertex Vertex(const Vector2& screen, const Vector2& uv, const Color& color) {
    return GlVertex{Vector3(screen, 0), {0, 0, -1}, uv, color};
}

}  // namespace

GlUiRenderer::GlUiRenderer(GlSurfaceProgram& program, GlTextureCache& textures, GlStreamBuffer& stream,
                           TextRasterizer& text)
    : m_Program(program), m_Textures(textures), m_Stream(stream), m_Text(text) {}

void GlUiRenderer::Draw(const UiCanvasDraw& canvas, int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one pixel with the origin at the bottom left, matching gl_FragCoord, so item
    // positions and clip rectangles share the same coordinates. Use also resets the model matrix
    // to identity and turns lighting off.
    m_Program.Use(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
    glActiveTexture(GL_TEXTURE0);
    for (const UiDrawItem& item : canvas.items) {
        const Rect& c = item.clipRect;
        // Set for each item, clipped or not, so no item inherits the rectangle of the one before.
        m_Program.SetClip(item.clipped, Vector4(c.x, c.y, c.xMax(), c.yMax()));
        if (item.kind == UiDrawKind::Mesh)
            DrawMesh(item);
        else
            DrawText(item);
    }
    m_Program.SetClip(false);
    glDisable(GL_BLEND);
}

void GlUiRenderer::DrawMesh(const UiDrawItem& item) {
    m_Vertices.clear();
    // The stream buffer draws without indices, so shared vertices are written out once per use.
    for (uint32_t i : item.mesh.indices) {
        if (i >= item.mesh.vertices.size()) continue;
        const UiVertex& v = item.mesh.vertices[i];
        m_Vertices.push_back(Vertex(v.position, v.uv, item.color));
    }
    const bool grayscale = item.material && item.material->grayscale;
    // The item's own texture wins over the material's, and with neither the mesh shows plain
    // colour.
    const auto texture = item.texture ? item.texture : (item.material ? item.material->mainTexture : nullptr);
    // The material colour multiplies the item colour already stored in the vertices.
    m_Program.SetSurface(item.material ? item.material->color : Color::White(), Vector4(1, 1, 0, 0), grayscale);
    glBindTexture(GL_TEXTURE_2D, texture ? m_Textures.Get(*texture) : m_Textures.White());
    m_Stream.Draw(GL_TRIANGLES, m_Vertices);
    ++m_Stats.images;
}

void GlUiRenderer::DrawText(const UiDrawItem& item) {
    // Rounds to whole pixels: 12.6 becomes 13, while 0.4 becomes 0 and draws nothing.
    const int pixelSize = static_cast<int>(std::lround(item.fontSizePixels));
    if (pixelSize <= 0) return;
    m_Program.SetSurface(Color::White(), Vector4(1, 1, 0, 0), false);
    // remainder folds full turns, so 359.995 gives -0.005 and counts as upright, while 90 does
    // not. Only upright text has its corner rounded to whole pixels.
    const bool axisAligned = std::abs(std::remainder(item.rotation, 360.0f)) < 0.01f;
    for (const UiTextQuad& piece : item.pieces) {
        // Glyphs are rasterized opaque and faded by the vertex colour, so a fade reuses one texture.
        const Color solid{piece.color.r, piece.color.g, piece.color.b, 1};
        const TextRasterizer::Image* img = m_Text.Get(item.font, pixelSize, solid, piece.text);
        if (!img) continue;
        // The glyphs keep their rasterized size, one texture pixel per screen pixel, from the quad's
        // top-left corner along its top and left edges.
        const Vector2 topLeft = axisAligned ? glm::round(piece.corners[1]) : piece.corners[1];
        // Corner 1 is the top left, 2 the top right and 0 the bottom left. Only the directions of
        // these edges are used below; the lengths come from the image.
        const Vector2 across = piece.corners[2] - piece.corners[1], down = piece.corners[0] - piece.corners[1];
        // Normalizing a zero-length edge would give NaN positions.
        if (glm::length(across) <= 0 || glm::length(down) <= 0) continue;
        const Vector2 x = glm::normalize(across) * static_cast<float>(img->width);
        const Vector2 y = glm::normalize(down) * static_cast<float>(img->height);
        // The glyph colour is already in the texture, so the tint carries only the alpha: a piece
        // with alpha 0.5 draws at half strength.
        const Color tint{1, 1, 1, piece.color.a};
        // v is 1 along the top edge because texture rows run from the bottom up.
        const GlVertex tl = Vertex(topLeft, {0, 1}, tint), tr = Vertex(topLeft + x, {1, 1}, tint);
        const GlVertex bl = Vertex(topLeft + y, {0, 0}, tint), br = Vertex(topLeft + x + y, {1, 0}, tint);
        m_Vertices.assign({bl, tl, tr, bl, tr, br});
        glBindTexture(GL_TEXTURE_2D, img->texture);
        m_Stream.Draw(GL_TRIANGLES, m_Vertices);
        ++m_Stats.textPieces;
    }
}

}  // namespace nf
