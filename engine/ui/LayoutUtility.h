#pragma once
#include "engine/ui/RectTransform.h"

namespace nf {

// What layout groups and content size fitters read of an element.
class LayoutUtility {
public:
    // A LayoutElement's override; else the element's layout group's preferred size; else a text's
    // preferred size; else an image's sprite size; else the rect's current size.
    static float PreferredSize(const RectTransform& rect, RectAxis axis);
};

}  // namespace nf
