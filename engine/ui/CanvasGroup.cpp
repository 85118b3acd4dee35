/*
 * Folds a group's alpha and switches into the effect of the groups above it, one step at a time
 * through Combine() or up the whole parent chain through EffectOn().
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace nf {

NF_REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::Fields(FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::Combine(const Effect& above) const {
    if (!enabled()) return above;
    float a = std::clamp(alpha, 0.0f, 1.0f);
    if (ignoreParentGroups) return {a, interactable, blocksRaycasts};
    // Alpha 0.5 under 0.5 gives 0.25, and a switch that is off above stays off.
    return {above.alpha * a, above.interactable && interactable, above.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& go) { return EffectFrom(&go.transform()); }

CanvasGroup::Effect CanvasGroup::EffectFrom(const Transform* t) {
    // The nearest enabled group folded into what the groups above it make, outermost first.
    for (; t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        // The recursion covers the rest of the way up, so the loop itself only skips objects
        // without an enabled group.
        return g->Combine(g->ignoreParentGroups ? Effect{} : EffectFrom(t->parent()));
    }
    return {};
}

}  // namespace nf
