/*
 * Computes a stamp's strength from distance, given as a fraction of the radius.
 */
#include "engine/paint/PaintBrush.h"

#include <algorithm>

namespace nf {

float PaintBrush::Falloff(float t) const {
    float h = std::clamp(hardness, 0.0f, 1.0f);
    if (t <= h) return opacity;
    if (t >= 1) return 0;
    // Here h < t < 1, so the divisor is positive; h = 0.5 and t = 0.75 give half the opacity.
    return opacity * (1 - t) / (1 - h);
}

}  // namespace nf
