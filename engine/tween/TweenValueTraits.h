#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace nf {

// How a tweened type interpolates. For each T:
//   Change   — what is added from start to end (for incremental loops it is added once per loop);
//   Offset   — the end value of a relative tween: `by` applied to `start`;
//   Between  — the change from start to end;
//   At       — start moved `progress` times the change; progress leaves [0, 1] for back and elastic
//              eases and reaches k + e in loop k of an incremental tween, so At extrapolates.
template <class T>
struct TweenValueTraits {
    using Change = T;
    static T Offset(const T& start, const T& by) { return start + by; }
    static Change Between(const T& start, const T& end) { return end - start; }
    static T At(const T& start, const Change& change, float progress) { return start + change * progress; }
};

template <>
struct TweenValueTraits<Color> {
    using Change = Vector4;
    static Vector4 ToVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color Offset(const Color& start, const Color& by) {
        return {start.r + by.r, start.g + by.g, start.b + by.b, start.a + by.a};
    }
    static Change Between(const Color& start, const Color& end) { return ToVector(end) - ToVector(start); }
    static Color At(const Color& start, const Change& change, float progress) {
        const Vector4 v = ToVector(start) + change * progress;
        return {v.x, v.y, v.z, v.w};
    }
};

// Rotations take the shortest way: the change is the axis and angle of end * inverse(start), the
// angle in [0°, 180°]. A half turn (a tie) keeps the direction in which the end was given, so a
// tween to 180° about +y turns about +y. Incremental loops keep turning about the same axis.
template <>
struct TweenValueTraits<Quaternion> {
    struct Change {
        Vector3 axis{0, 1, 0};
        float angle = 0;  // radians
    };
    static Quaternion Offset(const Quaternion& start, const Quaternion& by) { return glm::normalize(by * start); }
    static Change Between(const Quaternion& start, const Quaternion& end) {
        Quaternion delta = glm::normalize(end * glm::inverse(start));
        constexpr float kTie = 1e-5f;
        if (delta.w < -kTie) delta = -delta;
        const float sinHalf = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
        if (sinHalf < 1e-7f) return {};
        return {Vector3(delta.x, delta.y, delta.z) / sinHalf, 2.0f * std::atan2(sinHalf, delta.w)};
    }
    static Quaternion At(const Quaternion& start, const Change& change, float progress) {
        return glm::normalize(glm::angleAxis(change.angle * progress, change.axis) * start);
    }
};

}  // namespace nf
