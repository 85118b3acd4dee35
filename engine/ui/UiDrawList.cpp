/*
 * Flattens the captured UI into per-canvas lists of items in screen pixels. For each element
 * Build() works out colour, corners, rotation, scale and clip, drops what cannot be seen, and only
 * then has the matching Fill function produce the costlier mesh or text quads. Element order is
 * kept, since it decides what covers what. The result shares ownership of textures and materials
 * but holds plain pointers to objects, canvases and cameras, so it must not be used after those
 * are gone.
 */
#include "engine/ui/UiDrawList.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSnapshot.h"

namespace nf {

namespace {

Color WithAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// An image's or raw image's quads in screen pixels, with its material.
template <class G>
void FillMesh(const G& graphic, const Affine2D& screenFromLocal, UiDrawItem& item) {
    item.kind = UiDrawKind::Mesh;
    graphic.BuildMesh(item.mesh);
    // The canvas scale and the element's rotation are baked into the vertices here, so `rotation`
    // and `scale` must not be applied to the mesh again.
    for (UiVertex& v : item.mesh.vertices) v.position = Apply(screenFromLocal, v.position);
    item.material = graphic.material();
}

void FillImage(const Image& image, const Affine2D& screenFromLocal, UiDrawItem& item) {
    FillMesh(image, screenFromLocal, item);
    item.imageType = image.type;
    item.fillMethod = image.fillMethod;
    item.fillAmount = image.fillAmount;
    // Without a sprite the texture stays null and uvRect keeps its full 0..1 default.
    if (const auto& sprite = image.sprite()) {
        item.texture = sprite->texture;
        item.uvRect = sprite->uvRect();
        item.border = sprite->border;
    }
}

void FillRawImage(const RawImage& image, const Affine2D& screenFromLocal, UiDrawItem& item) {
    FillMesh(image, screenFromLocal, item);
    item.texture = image.texture;
    item.uvRect = image.uvRect;
}

void FillText(const Text& text, const Affine2D& screenFromLocal, float alpha, UiDrawItem& item) {
    item.kind = UiDrawKind::Text;
    const TextLayout& layout = text.Layout();
    item.font = text.font.path;
    // Needs item.scale to be set already. The size comes from the layout, not from the component,
    // so best fit is included: 20 units at a scale of 1.5 give 30 pixels.
    item.fontSizePixels = static_cast<float>(layout.fontSize) * item.scale.y;
    item.alignment = text.alignment;
    for (const TextLine& line : layout.lines)
        for (const TextPiece& p : line.pieces) {
            // Pieces of nothing but spaces have no visible mark; their width is already in the x
            // of the pieces after them.
            if (p.text.find_first_not_of(' ') == std::string::npos) continue;
            // A Rect starts at its bottom edge while a line stores its top, hence the subtraction.
            Rect box(p.x, line.top - layout.lineHeight, p.width, layout.lineHeight);
            // Layout colours come without the canvas-group alpha, and tags can give each piece its
            // own colour, so the alpha is applied per piece.
            item.pieces.push_back({p.text, WithAlpha(p.color, alpha), Apply(screenFromLocal, CornersOf(box))});
        }
}

}  // namespace

std::vector<UiCanvasDraw> UiDrawList::Build(const World& world) {
    UiSnapshot snapshot;
    snapshot.Capture(world);
    return Build(snapshot);
}

std::vector<UiCanvasDraw> UiDrawList::Build(const UiSnapshot& snapshot) {
    std::vector<UiCanvasDraw> out;
    for (const UiCanvasLayer& layer : snapshot.layers()) {
        UiCanvasDraw draw;
        draw.canvas = layer.canvas;
        draw.camera = layer.canvas->renderCamera();
        draw.sortingOrder = layer.canvas->sortingOrder;
        draw.pixelRect = layer.canvas->pixelRect();
        Affine2D screenFromCanvas = layer.canvas->screenFromCanvas();
        for (const UiElement& e : layer.elements) {
            if (!e.graphic || e.node.alpha <= 0) continue;
            UiDrawItem item;
            item.object = e.node.object;
            item.color = WithAlpha(e.graphic->drawColor(), e.node.alpha);
            if (item.color.a <= 0) continue;
            // Applied right to left: local to canvas, then canvas to screen.
            Affine2D screenFromLocal = screenFromCanvas * e.node.canvasFromLocal;
            item.corners = Apply(screenFromLocal, CornersOf(e.node.rect->rect()));
            item.screenRect = BoundsOf(item.corners);
            // The first column is where the local x axis lands on screen; (0, 2) gives 90 degrees
            // and, below, an x scale of 2.
            item.rotation = glm::degrees(std::atan2(screenFromLocal[0][1], screenFromLocal[0][0]));
            item.scale = Vector2(glm::length(Vector2(screenFromLocal[0])), glm::length(Vector2(screenFromLocal[1])));
            if (e.node.clipped) {
                item.clipped = true;
                // The clip rect is in canvas space, so it takes the canvas transform and not the
                // element's. Its bounds are used because scissoring needs an upright rectangle.
                item.clipRect = BoundsOf(Apply(screenFromCanvas, CornersOf(e.node.clip)));
                if (!item.clipRect.Overlaps(item.screenRect)) continue;
            }
            if (!item.screenRect.Overlaps(draw.pixelRect)) continue;
            if (const auto* image = dynamic_cast<const Image*>(e.graphic)) {
                FillImage(*image, screenFromLocal, item);
                if (item.mesh.indices.empty()) continue;
            } else if (const auto* raw = dynamic_cast<const RawImage*>(e.graphic)) {
                FillRawImage(*raw, screenFromLocal, item);
                if (item.mesh.indices.empty()) continue;
            } else if (const auto* text = dynamic_cast<const Text*>(e.graphic)) {
                FillText(*text, screenFromLocal, e.node.alpha, item);
                if (item.pieces.empty()) continue;
            } else {
                // Other kinds of graphic have no drawing form here and are left out.
                continue;
            }
            draw.items.push_back(std::move(item));
        }
        // A canvas is listed even when none of its items remain.
        out.push_back(std::move(draw));
    }
    return out;
}

}  // namespace nf
