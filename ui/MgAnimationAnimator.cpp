/*
 * Turns show and hide requests into a pair of opposite animator bools, with an optional delay on
 * the show.
 */
#include "ui/MgAnimationAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(MgAnimationAnimator)

void MgAnimationAnimator::Fields(FieldVisitor& v) {
    v.Field("customDelay", customDelay);
    v.Field("showAnim_paramName", showAnim_paramName);
    v.Field("hideAnim_paramName", hideAnim_paramName);
}

// Replaces the base Awake without calling it, which is why no hide happens at creation.
void MgAnimationAnimator::Awake() { m_Animator.Reset(Required<Animator>()); }

void MgAnimationAnimator::SetShown(bool shown) {
    if (!m_Animator) return;
    m_Animator->SetBool(showAnim_paramName, shown);
    m_Animator->SetBool(hideAnim_paramName, !shown);
}

void MgAnimationAnimator::Show() {
    Ref<MgAnimationAnimator> self(this);
    After(customDelay, [self] {
        if (self) self->SetShown(true);
    });
}

void MgAnimationAnimator::Hide(bool /*immediately*/) {
    // Drops a show still waiting out its delay, which would otherwise undo this hide.
    StopRunning();
    SetShown(false);
}

}  // namespace nf
