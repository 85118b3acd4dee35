/*
 * Resizes the rect to its preferred size on the axes set to PreferredSize.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace nf {

NF_REGISTER_COMPONENT(ContentSizeFitter)

void ContentSizeFitter::Fields(FieldVisitor& v) {
    v.Field("horizontalFit", horizontalFit);
    v.Field("verticalFit", verticalFit);
}

void ContentSizeFitter::SetLayout() {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    // Horizontal goes first, so the preferred height is asked for after the width is set, which
    // matters where height depends on width.
    for (RectAxis axis : {RectAxis::Horizontal, RectAxis::Vertical}) {
        if ((axis == RectAxis::Horizontal ? horizontalFit : verticalFit) != FitMode::PreferredSize) continue;
        float preferred = LayoutUtility::PreferredSize(*rt, axis);
        // A rect that already fits is not written again on every pass.
        if (rt->size()[static_cast<int>(axis)] != preferred) rt->SetSizeWithCurrentAnchors(axis, preferred);
    }
}

}  // namespace nf
