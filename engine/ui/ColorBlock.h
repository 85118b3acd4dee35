#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace nf {

// The tints of a selectable's states, multiplied by colorMultiplier and faded over fadeDuration
// (real seconds).
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    void Fields(FieldVisitor& v) {
        v.Field("normalColor", normalColor);
        v.Field("pressedColor", pressedColor);
        v.Field("disabledColor", disabledColor);
        v.Field("colorMultiplier", colorMultiplier);
        v.Field("fadeDuration", fadeDuration);
    }
};

}  // namespace nf
