#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace nf::UiTweens {

Tween Fade(Graphic& graphic, float toAlpha, float duration) {
    Graphic* g = &graphic;
    return Tweens::To(
        g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, toAlpha, duration);
}

Tween Fade(CanvasGroup& group, float toAlpha, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To(
        g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, toAlpha, duration);
}

Tween Color(Graphic& graphic, const nf::Color& to, float duration) {
    Graphic* g = &graphic;
    return Tweens::To(
        g, [g] { return g->color; }, [g](nf::Color c) { g->color = c; }, to, duration);
}

Tween AnchorPos(RectTransform& rect, const Vector2& to, float duration) {
    RectTransform* r = &rect;
    return Tweens::To(
        r, [r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, to, duration);
}

Tween SizeDelta(RectTransform& rect, const Vector2& to, float duration) {
    RectTransform* r = &rect;
    return Tweens::To(
        r, [r] { return r->sizeDelta(); }, [r](Vector2 s) { r->SetSizeDelta(s); }, to, duration);
}

Tween Value(Slider& slider, float to, float duration) {
    Slider* s = &slider;
    return Tweens::To(
        s, [s] { return s->value(); }, [s](float v) { s->SetValue(v); }, to, duration);
}

Tween ShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato, float randomness,
                     bool snapping, bool fadeOut) {
    RectTransform* r = &rect;
    return Tweens::Shake(
        r, [r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, duration, strength,
        vibrato, randomness, snapping, fadeOut);
}

}  // namespace nf::UiTweens
