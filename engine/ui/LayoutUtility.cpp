#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace nf {

float LayoutUtility::PreferredSize(const RectTransform& rect, RectAxis axis) {
    const GameObject& go = rect.gameObject();
    bool horizontal = axis == RectAxis::Horizontal;
    if (const LayoutElement* e = go.GetComponent<LayoutElement>(); e && e->enabled()) {
        float v = horizontal ? e->preferredWidth : e->preferredHeight;
        if (v >= 0) return v;
    }
    if (const LayoutGroup* g = go.GetComponent<LayoutGroup>(); g && g->enabled()) return g->PreferredSize(axis);
    if (const Text* t = go.GetComponent<Text>(); t && t->enabled()) return horizontal ? t->preferredWidth() : t->preferredHeight();
    if (const Image* i = go.GetComponent<Image>(); i && i->enabled() && i->sprite())
        return i->sprite()->rect.size()[static_cast<int>(axis)];
    return rect.size()[static_cast<int>(axis)];
}

}  // namespace nf
