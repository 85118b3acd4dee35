/*
 * Awake points the shared instance at this camera, replacing an earlier one; the static Shake uses
 * whichever is there when it is called.
 */
#include "gameplay/CameraScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace nf {

NF_REGISTER_COMPONENT(CameraScript)

void CameraScript::Awake() { instance.Reset(this); }

void CameraScript::Shake() {
    if (CameraScript* camera = instance.Get())
        TransformTweens::ShakePosition(camera->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                       kShakeRandomness, false, true);
}

}  // namespace nf
