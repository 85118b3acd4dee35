/*
 * Starts the panel's show or hide and returns the kit's shared animation length, or 0 when no
 * panel is set and there is nothing to play.
 */
#include "ui/AnimatedScreenController.h"

#include "ui/MgAnimation.h"
#include "ui/MgObject.h"

namespace nf {

void AnimatedScreenController::Fields(FieldVisitor& v) { v.Field("panel", panel); }

float AnimatedScreenController::PlayShowAnimation() {
    if (!panel) return 0;
    panel->Show();
    return MgAnimation::ANIM_DUR;
}

float AnimatedScreenController::PlayHideAnimation() {
    if (!panel) return 0;
    panel->Hide(false);
    return MgAnimation::ANIM_DUR;
}

}  // namespace nf
