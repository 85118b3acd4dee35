#pragma once

namespace nf {

// The shape of a tween's progress over time. Values are stored as integers in content: append new
// eases at the end, never renumber.
enum class Ease {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
    InElastic = 25,
    OutElastic = 26,
    InOutElastic = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
};

// The ease of every tween that does not choose one (sequences excepted: their own timeline is linear).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at `t` (clamped into [0, 1]): exactly 0 at 0 and exactly 1 at 1; back and
// elastic eases leave [0, 1] in between.
float EaseValue(Ease ease, float t);

}  // namespace nf
