/*
 * Builds punches and shakes as lists of offsets with leg times, and samples them. Punch and Shake
 * first settle the number of legs, let LegTimes share the duration out among them, then push one
 * point per leg, leaving the last at zero. At walks the legs from rest and eases from one offset
 * to the next; it keeps no position between calls, so times may be asked for in any order.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace nf {

namespace {

// The product is truncated: 10 swings per second over 0.35 s give 3 legs. The minimum of 2 leaves
// one leg out and one back to rest, and keeps the divisions by the count away from zero.
int LegCount(int vibrato, float duration) {
    const float swings = static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f);
    return std::max(2, static_cast<int>(swings));
}

// `v` shortened to at most `length`.
Vector3 ClampLength(const Vector3& v, float length) {
    const float current = glm::length(v);
    // A zero vector has no direction to scale and would divide by zero below when `length` is
    // negative.
    if (current <= length || current == 0) return v;
    return v * (std::max(length, 0.0f) / current);
}

}  // namespace

std::vector<float> TweenPath::LegTimes(int count, float duration, bool rising) {
    std::vector<float> times(static_cast<std::size_t>(count));
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        times[static_cast<std::size_t>(i)] = rising ? static_cast<float>(i + 1) : 1.0f;
        sum += times[static_cast<std::size_t>(i)];
    }
    // Scales the weights to the duration: rising weights 1, 2, 3 add up to 6, so 0.6 s gives legs
    // of 0.1, 0.2 and 0.3 s.
    for (float& t : times) t *= std::max(duration, 0.0f) / sum;
    return times;
}

TweenPath TweenPath::Punch(const Vector3& punch, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const int count = LegCount(vibrato, duration);
    const std::vector<float> times = LegTimes(count, duration, true);
    float strength = glm::length(punch);
    const float decay = strength / static_cast<float>(count);
    TweenPath path;
    path.m_Duration = std::max(duration, 0.0f);
    // Odd legs swing back, scaled by the elasticity, and even legs swing out. With a punch of
    // length 1, five legs and elasticity 0.5, strength drops by 0.2 per leg and the offsets along
    // the punch are 1, -0.4, 0.6, -0.2 and 0.
    for (int i = 0; i < count; ++i) {
        Vector3 offset(0);
        if (i == 0)
            offset = punch;
        else if (i < count - 1)
            offset = i % 2 == 1 ? -ClampLength(punch, strength * elasticity) : ClampLength(punch, strength);
        path.m_Points.push_back({offset, times[static_cast<std::size_t>(i)]});
        strength -= decay;
    }
    return path;
}

TweenPath TweenPath::Shake(float duration, float strength, int vibrato, float randomness, bool fadeOut,
                           bool planar) {
    const int count = LegCount(vibrato, duration);
    const std::vector<float> times = LegTimes(count, duration, fadeOut);
    const float decay = strength / static_cast<float>(count);
    float amplitude = strength;
    float angle = Random::Range(0.0f, 360.0f);
    TweenPath path;
    path.m_Duration = std::max(duration, 0.0f);
    for (int i = 0; i < count; ++i) {
        Vector3 offset(0);
        if (i < count - 1) {
            // Turns to the opposite side, then strays by the random part; with randomness 0 the
            // swings stay on one line.
            if (i > 0) angle = angle - 180.0f + Random::Range(-randomness, randomness);
            const float radians = glm::radians(angle);
            offset = Vector3(std::cos(radians), std::sin(radians), 0) * amplitude;
            if (!planar) {
                const float tilt = glm::radians(Random::Range(-randomness, randomness));
                // Turning about y keeps the swing's length but moves part of its x into z, which
                // is why planar shakes skip it.
                offset = glm::angleAxis(tilt, Vector3(0, 1, 0)) * offset;
            }
            if (fadeOut) amplitude -= decay;
        }
        path.m_Points.push_back({offset, times[static_cast<std::size_t>(i)]});
    }
    return path;
}

Vector3 TweenPath::At(float seconds, Ease ease) const {
    Vector3 from(0);
    float legStart = 0;
    for (std::size_t i = 0; i < m_Points.size(); ++i) {
        const Point& p = m_Points[i];
        // The last leg ends at the duration itself, whatever the rounding of the leg times.
        const bool last = i + 1 == m_Points.size();
        const float legEnd = last ? m_Duration : legStart + p.seconds;
        if (last && seconds >= legEnd) return p.offset;
        if (seconds < legEnd) {
            // With legs of 0.1 and 0.2 s, 0.2 s falls in the second at t = (0.2 - 0.1) / 0.2 =
            // 0.5. A leg without length jumps to its end instead of dividing by zero.
            const float t = legEnd > legStart ? (seconds - legStart) / (legEnd - legStart) : 1.0f;
            return from + (p.offset - from) * EaseValue(ease, t);
        }
        from = p.offset;
        legStart += p.seconds;
    }
    // Reached for a path without points, such as a default-constructed one.
    return Vector3(0);
}

}  // namespace nf
