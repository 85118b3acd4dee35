#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace nf {
class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;
}  // namespace nf

// Tweens of UI elements on Tweens::To. Each targets the component it changes, so it dies with it.
// Fades change the alpha of Graphic::color (images and texts, coloured words of a text included) or of
// a canvas group; the other channels stay free to change meanwhile.
namespace nf::UiTweens {

Tween Fade(Graphic& graphic, float toAlpha, float duration);
Tween Fade(CanvasGroup& group, float toAlpha, float duration);
Tween Color(Graphic& graphic, const nf::Color& to, float duration);
Tween AnchorPos(RectTransform& rect, const Vector2& to, float duration);
Tween SizeDelta(RectTransform& rect, const Vector2& to, float duration);
// Through Slider::SetValue: clamped, and reported to onValueChanged as it changes.
Tween Value(Slider& slider, float to, float duration);
// Shakes the anchored position and leaves it where it was (see Tweens::Shake).
Tween ShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato = 10, float randomness = 90,
                     bool snapping = false, bool fadeOut = true);

}  // namespace nf::UiTweens
