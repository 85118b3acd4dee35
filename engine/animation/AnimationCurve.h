#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace nf {

enum class CurveInterpolation {
    Linear = 0,    // straight lines between keys
    Constant = 1,  // each key's value holds until the next key
};

// Keyframes of up to three values over time (one for a float property, three for a position, Euler
// rotation or scale). Before the first key the first value holds, after the last key the last one.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        Vector3 value{0, 0, 0};
    };

    AnimationCurve() = default;
    // Keys must be sorted by time.
    AnimationCurve(std::vector<Key> keys, CurveInterpolation interpolation);

    Vector3 Evaluate(float time) const;
    float endTime() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }
    const std::vector<Key>& keys() const { return m_Keys; }
    CurveInterpolation interpolation() const { return m_Interpolation; }

private:
    std::vector<Key> m_Keys;
    CurveInterpolation m_Interpolation = CurveInterpolation::Linear;
};

}  // namespace nf
