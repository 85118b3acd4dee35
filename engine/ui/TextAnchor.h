#pragma once

#include "engine/core/EnumNames.h"

namespace nf {

// Alignment of text in its rect, and of children in a layout group.
enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
template <>
struct EnumNames<TextAnchor> {
    static constexpr const char* names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",  //
                                            "MiddleLeft", "MiddleCenter", "MiddleRight", //
                                            "LowerLeft",  "LowerCenter",  "LowerRight"};
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 top, 0.5 middle, 1 bottom.
inline float FractionFromTop(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace nf
