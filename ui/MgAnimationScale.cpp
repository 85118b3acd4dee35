/*
 * Tweens the element's local scale to 1 on show and to 0 on hide, handing each tween to Track.
 */
#include "ui/MgAnimationScale.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace nf {

NF_REGISTER_COMPONENT(MgAnimationScale)

void MgAnimationScale::Show() {
    Track(TransformTweens::Scale(transform(), Vector3(1), ANIM_DUR).SetEase(Ease::OutBack));
}

void MgAnimationScale::Hide(bool immediately) {
    if (!immediately) {
        Track(TransformTweens::Scale(transform(), Vector3(0), ANIM_DUR).SetEase(Ease::InBack));
        return;
    }
    // The tween is stopped first, because one still running would overwrite the zero scale set
    // below.
    StopRunning();
    transform().SetLocalScale(Vector3(0));
}

}  // namespace nf
