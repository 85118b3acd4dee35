/*
 * Shows and hides an element by fading its canvas group's alpha, or by setting it to 0 outright.
 */
#include "ui/MgAnimationFade.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace nf {

NF_REGISTER_COMPONENT(MgAnimationFade)

void MgAnimationFade::FadeTo(float alpha) {
    if (CanvasGroup* group = Required<CanvasGroup>()) Track(UiTweens::Fade(*group, alpha, ANIM_DUR));
}

void MgAnimationFade::Show() { FadeTo(1); }

void MgAnimationFade::Hide(bool immediately) {
    if (!immediately) {
        FadeTo(0);
        return;
    }
    // A fade still running would go on writing alpha over the 0 set below.
    StopRunning();
    if (CanvasGroup* group = Required<CanvasGroup>()) group->alpha = 0;
}

}  // namespace nf
