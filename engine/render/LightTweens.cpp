/*
 * Builds tweens of a light's intensity and colour from a getter, a setter, an end value and a
 * duration.
 */
#include "engine/render/LightTweens.h"

#include "engine/tween/Tweens.h"

namespace nf::LightTweens {

Tween Intensity(Light& light, float to, float duration) {
    // The lambdas hold a raw pointer, which does not keep the light alive.
    Light* l = &light;
    return Tweens::To(l, [l] { return l->intensity; }, [l](float v) { l->intensity = v; }, to, duration);
}

Tween Color(Light& light, const nf::Color& to, float duration) {
    Light* l = &light;
    return Tweens::To(l, [l] { return l->color; }, [l](nf::Color c) { l->color = c; }, to, duration);
}

}  // namespace nf::LightTweens
