#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace nf {

// Offsets from a rest value visited one after another, each reached over its own share of the time
// (the ease applies to each leg). The path starts at rest and its last point is rest again, so a shake
// or punch leaves its object exactly where it was.
class TweenPath {
public:
    struct Point {
        Vector3 offset;
        float seconds;  // the time of the leg that arrives here
    };

    // A punch: out to `punch`, back past rest by up to `elasticity` (0..1) of the punch, out again, each
    // swing weaker, then rest. About `vibrato` swings per second (at least one swing out and back);
    // later legs last longer.
    static TweenPath Punch(const Vector3& punch, float duration, int vibrato, float elasticity);
    // A shake of `strength`: swings in roughly opposite directions, each turned by up to `randomness`
    // degrees (nf::Random), about `vibrato` per second, then rest. With fadeOut the swings weaken and
    // slow toward the end. Planar shakes stay in the x-y plane (2D positions); others also tilt
    // about the y axis.
    static TweenPath Shake(float duration, float strength, int vibrato, float randomness, bool fadeOut,
                           bool planar);

    const std::vector<Point>& points() const { return m_Points; }
    // The duration asked for (the leg times add up to it, but for rounding).
    float Duration() const { return m_Duration; }
    // The offset `seconds` into the path; exactly zero at and after the end.
    Vector3 At(float seconds, Ease ease) const;

private:
    // Leg times proportional to 1, 2, 3... (rising) or all equal, scaled to add up to `duration`.
    static std::vector<float> LegTimes(int count, float duration, bool rising);

    std::vector<Point> m_Points;
    float m_Duration = 0;
};

}  // namespace nf
