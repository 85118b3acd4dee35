/*
 * Samples a sorted key list by finding the keys on either side of the time and blending them, or
 * holding the earlier one in Constant mode.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace nf {

AnimationCurve::AnimationCurve(std::vector<Key> keys, CurveInterpolation interpolation)
    : m_Keys(std::move(keys)), m_Interpolation(interpolation) {}

Vector3 AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return Vector3(0);
    if (time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // The checks above keep time strictly between the end keys, so next - 1 exists.
    auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    if (m_Interpolation == CurveInterpolation::Constant) return a.value;
    float span = b.time - a.time;
    // Keys at 1 and 3 give f = 0.25 at time 1.5.
    float f = span > 0 ? (time - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * f;
}

}  // namespace nf
