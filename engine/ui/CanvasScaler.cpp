/*
 * Turns a canvas's pixel size into one scale factor, either the fixed scaleFactor or a choice or
 * blend of the screen to reference ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(CanvasScaler)

void CanvasScaler::Fields(FieldVisitor& v) {
    v.Field("uiScaleMode", uiScaleMode);
    v.Field("scaleFactor", scaleFactor);
    v.Field("referenceResolution", referenceResolution);
    v.Field("screenMatchMode", screenMatchMode);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ComputeScaleFactor(const Vector2& pixelSize) const {
    float result = scaleFactor;
    // A zero or negative side skips the ratios and leaves scaleFactor as the result.
    if (uiScaleMode == UiScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
        pixelSize.x > 0 && pixelSize.y > 0) {
        float rw = pixelSize.x / referenceResolution.x;
        float rh = pixelSize.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::Expand: result = std::min(rw, rh); break;
            case ScreenMatchMode::Shrink: result = std::max(rw, rh); break;
            default: {
                float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                // For 2160×1920 against 1080×1920 at match 0.5, the logarithms are 1 and 0, their
                // blend is 0.5 and the factor is 2^0.5 = 1.41.
                result = std::exp2(std::lerp(std::log2(rw), std::log2(rh), match));
            }
        }
    }
    // The canvas divides by this factor, so zero, negative, infinite and NaN results become 1.
    return result > 0 && std::isfinite(result) ? result : 1.0f;
}

}  // namespace nf
