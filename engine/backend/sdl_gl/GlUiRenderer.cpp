#include "engine/backend/sdl_gl/GlUiRenderer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"

namespace nf {

namespace {

float ScaleOf(const Affine2D& m) { return glm::length(Vector2(m[0][0], m[0][1])); }
bool IsAxisAligned(const Affine2D& m) { return std::abs(m[0][1]) < 1e-5f && std::abs(m[1][0]) < 1e-5f; }

GlVertex Vertex(const Vector2& screen, const Vector2& uv, const Color& color) {
    return GlVertex{Vector3(screen, 0), {0, 0, -1}, uv, color};
}

}  // namespace

GlUiRenderer::GlUiRenderer(GlSurfaceProgram& program, GlTextureCache& textures, GlStreamBuffer& stream,
                           TextRasterizer& text)
    : m_Program(program), m_Textures(textures), m_Stream(stream), m_Text(text) {}

void GlUiRenderer::Draw(Canvas& canvas, int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_Program.Use(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
    canvas.UpdateLayout([&](const UiNode& node) { DrawNode(canvas, node); });
    m_Program.SetClip(false);
    glDisable(GL_BLEND);
}

void GlUiRenderer::SetClip(const Canvas& canvas, const UiNode& node) {
    if (!node.clipped) {
        m_Program.SetClip(false);
        return;
    }
    const Rect r = BoundsOf(Apply(canvas.screenFromCanvas(), CornersOf(node.clip)));
    m_Program.SetClip(true, Vector4(r.x, r.y, r.xMax(), r.yMax()));
}

void GlUiRenderer::DrawNode(Canvas& canvas, const UiNode& node) {
    if (node.alpha <= 0) return;
    const Affine2D screenFromLocal = canvas.screenFromCanvas() * node.canvasFromLocal;
    const Image* image = node.object->GetComponent<Image>();
    const Text* text = node.object->GetComponent<Text>();
    if ((image && image->enabled()) || (text && text->enabled())) SetClip(canvas, node);
    if (image && image->enabled()) DrawImage(*image, screenFromLocal, node.alpha);
    if (text && text->enabled()) DrawText(*text, screenFromLocal, node.alpha);
}

void GlUiRenderer::DrawImage(const Image& image, const Affine2D& screenFromLocal, float alpha) {
    Color color = image.drawColor();
    color.a *= alpha;
    if (color.a <= 0) return;
    image.BuildMesh(m_Mesh);
    if (m_Mesh.indices.empty()) return;
    m_Vertices.clear();
    for (uint32_t i : m_Mesh.indices) {
        if (i >= m_Mesh.vertices.size()) continue;
        const UiVertex& v = m_Mesh.vertices[i];
        m_Vertices.push_back(Vertex(Apply(screenFromLocal, v.position), v.uv, color));
    }
    const auto& sprite = image.sprite();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sprite && sprite->texture ? m_Textures.Get(*sprite->texture) : m_Textures.White());
    m_Program.SetSurface(Color::White(), Vector4(1, 1, 0, 0), false);
    m_Stream.Draw(GL_TRIANGLES, m_Vertices);
    ++m_Stats.images;
}

void GlUiRenderer::DrawText(const Text& text, const Affine2D& screenFromLocal, float alpha) {
    const TextLayout& layout = text.Layout();
    if (layout.lines.empty() || layout.fontSize <= 0) return;
    // Glyphs are drawn at the size they have on screen, one texture pixel per screen pixel.
    const float scale = ScaleOf(screenFromLocal);
    if (scale <= 0) return;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(layout.fontSize) * scale)));
    const bool snap = IsAxisAligned(screenFromLocal);
    const Color tint{1, 1, 1, alpha};
    m_Program.SetSurface(Color::White(), Vector4(1, 1, 0, 0), false);
    glActiveTexture(GL_TEXTURE0);
    for (const TextLine& line : layout.lines) {
        for (const TextPiece& piece : line.pieces) {
            if (piece.color.a <= 0) continue;
            const TextRasterizer::Image* img = m_Text.Get(text.font.path, pixelSize, piece.color, piece.text);
            if (!img) continue;
            const float w = static_cast<float>(img->width) / scale, h = static_cast<float>(img->height) / scale;
            Vector2 topLeft(piece.x, line.top);
            Vector2 offset(0);
            if (snap) {  // whole pixels keep the glyphs sharp
                const Vector2 s = Apply(screenFromLocal, topLeft);
                offset = (glm::round(s) - s) / scale;
            }
            const Vector2 tl = topLeft + offset;
            const Vector2 bl = tl - Vector2(0, h), tr = tl + Vector2(w, 0), br = bl + Vector2(w, 0);
            const GlVertex a = Vertex(Apply(screenFromLocal, bl), {0, 0}, tint);
            const GlVertex b = Vertex(Apply(screenFromLocal, Vector2(tl)), {0, 1}, tint);
            const GlVertex c = Vertex(Apply(screenFromLocal, tr), {1, 1}, tint);
            const GlVertex d = Vertex(Apply(screenFromLocal, br), {1, 0}, tint);
            m_Vertices.assign({a, b, c, a, c, d});
            glBindTexture(GL_TEXTURE_2D, img->texture);
            m_Stream.Draw(GL_TRIANGLES, m_Vertices);
            ++m_Stats.textPieces;
        }
    }
}

}  // namespace nf
