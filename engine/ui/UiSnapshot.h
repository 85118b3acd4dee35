#pragma once
#include <vector>

#include "engine/ui/UiNode.h"

namespace nf {

class Canvas;
class Graphic;
class World;

// One element of a canvas after layout, with its enabled graphic (null when it has none).
struct UiElement {
    UiNode node;
    Graphic* graphic = nullptr;
};

// One root canvas and its active elements in draw order.
struct UiCanvasLayer {
    Canvas* canvas = nullptr;
    std::vector<UiElement> elements;
};

// The UI of a world as it stands: the layout of every root canvas brought up to date, then the
// canvases in draw order (Canvas::RootCanvasesInDrawOrder) with their elements. Pointers stay valid
// until objects are destroyed, that is for the rest of the frame.
class UiSnapshot {
public:
    void Capture(const World& world);
    const std::vector<UiCanvasLayer>& layers() const { return m_Layers; }

    // The graphics that take touches at a screen point (raycastTarget, under canvas groups that block
    // rays, inside their masks), topmost first.
    std::vector<const UiElement*> RaycastAll(const Vector2& screen) const;
    const UiElement* Raycast(const Vector2& screen) const;

private:
    void CollectHits(const Vector2& screen, bool firstOnly, std::vector<const UiElement*>& hits) const;

    std::vector<UiCanvasLayer> m_Layers;
    std::vector<Canvas*> m_Canvases;
    mutable std::vector<const UiElement*> m_Hits;  // Raycast's storage
};

}  // namespace nf
