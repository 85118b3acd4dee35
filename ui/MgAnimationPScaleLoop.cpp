/*
 * Repeats a scale punch while isAnimate is set. Show takes the RectTransform, puts its scale back
 * to 1 and sets the flag; Update then adds up frame time and starts one punch per full period.
 * Hide only clears the flag, so it does not end a punch that has already begun.
 */
#include "ui/MgAnimationPScaleLoop.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace nf {

NF_REGISTER_COMPONENT(MgAnimationPScaleLoop)

void MgAnimationPScaleLoop::Fields(FieldVisitor& v) {
    v.Field("timerAnimate", timerAnimate);
    v.Field("isAnimate", isAnimate);
}

void MgAnimationPScaleLoop::Show() {
    rectTransform.Reset(Required<RectTransform>());
    if (rectTransform) rectTransform->transform().SetLocalScale(Vector3(1));
    isAnimate = true;
}

void MgAnimationPScaleLoop::Hide(bool /*immediately*/) { isAnimate = false; }

void MgAnimationPScaleLoop::Update() {
    if (!isAnimate) return;
    timerAnimate += world().time().deltaTime;
    if (timerAnimate < kPulseSeconds) return;
    // The excess is dropped: a count of 0.9 plus a frame of 0.3 gives 1.2, starts one pulse and
    // restarts from 0, not 0.2.
    timerAnimate = 0;
    if (rectTransform)
        TransformTweens::PunchScale(rectTransform->transform(), Vector3(kPulseGrowth), kPulseSeconds, 0, 0)
            .SetEase(Ease::Linear);
}

}  // namespace nf
