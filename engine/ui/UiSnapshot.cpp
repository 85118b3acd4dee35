/*
 * Records the laid-out elements of each root canvas in draw order and finds those under a screen
 * point by walking the record backwards, topmost first. Placement and clipping stay as captured,
 * while enabled and active states are read again at each query. Hits point into the recorded
 * lists, so they are valid only until the next Capture.
 */
#include "engine/ui/UiSnapshot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace nf {

void UiSnapshot::Capture(const World& world) {
    // Layers and their element lists keep their storage from one capture to the next.
    Canvas::RootCanvasesInDrawOrder(world, m_Canvases);
    m_Layers.resize(m_Canvases.size());
    for (std::size_t i = 0; i < m_Canvases.size(); ++i) {
        UiCanvasLayer& layer = m_Layers[i];
        layer.canvas = m_Canvases[i];
        // A reused layer still holds the previous capture's elements.
        layer.elements.clear();
        layer.canvas->UpdateLayout([&layer](const UiNode& node) {
            Graphic* g = node.rect->ui().graphic;
            // Elements without an enabled graphic are kept with null, so they stay listed but
            // cannot be hit.
            layer.elements.push_back({node, g && g->enabled() ? g : nullptr});
        });
    }
}

namespace {
// The canvas point in the space of an element placed by `canvasFromLocal`: the affine map solved for
// it directly. False for a degenerate element (a zero scale).
bool CanvasToLocal(const Affine2D& canvasFromLocal, const Vector2& canvasPoint, Vector2& local) {
    const float a = canvasFromLocal[0][0], b = canvasFromLocal[0][1];
    const float c = canvasFromLocal[1][0], d = canvasFromLocal[1][1];
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return false;
    const Vector2 q = canvasPoint - Vector2(canvasFromLocal[2][0], canvasFromLocal[2][1]);
    // Undoes the offset, then the 2x2 part. With scale 2 and offset (10, 20), point (30, 60) gives
    // q (20, 40), det 4 and local (10, 20).
    local = Vector2(d * q.x - c * q.y, a * q.y - b * q.x) / det;
    return true;
}
}  // namespace

void UiSnapshot::CollectHits(const Vector2& screen, bool firstOnly, std::vector<const UiElement*>& hits) const {
    for (auto layer = m_Layers.rbegin(); layer != m_Layers.rend(); ++layer) {
        if (!layer->canvas->enabled()) continue;
        Vector2 canvasPoint = layer->canvas->ScreenToCanvas(screen);
        for (auto e = layer->elements.rbegin(); e != layer->elements.rend(); ++e) {
            const Graphic* g = e->graphic;
            if (!g || !g->enabled() || !g->raycastTarget || !e->node.blocksRaycasts) continue;
            if (!e->node.object->activeInHierarchy()) continue;
            // The clip is in canvas space, so it is tested before converting the point.
            if (e->node.clipped && !e->node.clip.Contains(canvasPoint)) continue;
            Vector2 local;
            // Testing in local space follows the element's rotation, which screen bounds would
            // not.
            if (!CanvasToLocal(e->node.canvasFromLocal, canvasPoint, local) || !e->node.rect->rect().Contains(local)) continue;
            hits.push_back(&*e);
            if (firstOnly) return;
        }
    }
}

std::vector<const UiElement*> UiSnapshot::RaycastAll(const Vector2& screen) const {
    std::vector<const UiElement*> hits;
    CollectHits(screen, false, hits);
    return hits;
}

const UiElement* UiSnapshot::Raycast(const Vector2& screen) const {
    // This scratch list is shared by calls on the same snapshot, so they must not run
    // concurrently.
    m_Hits.clear();
    CollectHits(screen, true, m_Hits);
    return m_Hits.empty() ? nullptr : m_Hits.front();
}

}  // namespace nf
