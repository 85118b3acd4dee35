/*
 * Finds the size an element asks for by trying its sources in a fixed order and returning the
 * first that answers. Disabled components are passed over, and the rect's current size is the last
 * resort.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace nf {

float LayoutUtility::PreferredSize(const RectTransform& rect, RectAxis axis) {
    const UiComponents& ui = rect.ui();
    bool horizontal = axis == RectAxis::Horizontal;
    if (const LayoutElement* e = ui.layoutElement; e && e->enabled()) {
        float v = horizontal ? e->preferredWidth : e->preferredHeight;
        // Zero counts as an override; a negative value falls through to the sources below,
        // separately for each axis.
        if (v >= 0) return v;
    }
    for (const LayoutGroup* g : ui.layoutGroups)
        if (g->enabled()) return g->PreferredSize(axis);
    const Graphic* graphic = ui.graphic && ui.graphic->enabled() ? ui.graphic : nullptr;
    if (const auto* t = dynamic_cast<const Text*>(graphic)) return horizontal ? t->preferredWidth() : t->preferredHeight();
    // An image without a sprite has no natural size and falls through to the current rect.
    if (const auto* i = dynamic_cast<const Image*>(graphic); i && i->sprite())
        return i->sprite()->rect.size()[static_cast<int>(axis)];
    return rect.size()[static_cast<int>(axis)];
}

}  // namespace nf
