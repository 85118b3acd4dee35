/*
 * Builds each UI tween from a component, a way to read a value, a way to write it, an end value
 * and a duration. The Tweens functions do the work; the code here only chooses which property is
 * driven.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace nf::UiTweens {

namespace {
// Returns a reference, so the channel can be written in place as well as read.
float& Alpha(nf::Color& c) { return c.a; }
}  // namespace

Tween Fade(Graphic& graphic, float toAlpha, float duration) {
    // Alpha narrows the colour to one channel, hence the single float as end value. Color below
    // drives the whole colour, its alpha included.
    return Tweens::PropertyChannel(graphic, &Graphic::color, &Graphic::color, Alpha, toAlpha, duration);
}

Tween Fade(CanvasGroup& group, float toAlpha, float duration) {
    return Tweens::Property(group, &CanvasGroup::alpha, &CanvasGroup::alpha, toAlpha, duration);
}

Tween Color(Graphic& graphic, const nf::Color& to, float duration) {
    return Tweens::Property(graphic, &Graphic::color, &Graphic::color, to, duration);
}

Tween AnchorPos(RectTransform& rect, const Vector2& to, float duration) {
    return Tweens::Property(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, to,
                            duration);
}

Tween SizeDelta(RectTransform& rect, const Vector2& to, float duration) {
    return Tweens::Property(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

Tween Value(Slider& slider, float to, float duration) {
    return Tweens::Property(slider, &Slider::value, &Slider::SetValue, to, duration);
}

Tween ShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato, float randomness,
                     bool snapping, bool fadeOut) {
    // The lambdas are called after this function has returned, so they hold a copy of the pointer.
    RectTransform* r = &rect;
    return Tweens::Shake(
        r, [r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, duration, strength,
        vibrato, randomness, snapping, fadeOut);
}

}  // namespace nf::UiTweens
