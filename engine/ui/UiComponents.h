#pragma once
// engine/ui: the canvas UI: rect transforms, canvases and scalers, graphics, text, layout groups,
// selectables (buttons, toggles, sliders, scroll views) and the event system. Uses engine/core,
// engine/input, engine/locale (catalogue texts), engine/render and engine/tween.
#include <vector>

namespace nf {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask2D;

// The UI components on one object (the first of each kind), as RectTransform::ui() finds them.
struct UiComponents {
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* layoutElement = nullptr;
    std::vector<LayoutGroup*> layoutGroups;
    Graphic* graphic = nullptr;
};

}  // namespace nf
