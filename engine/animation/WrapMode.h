#pragma once

#include "engine/core/EnumNames.h"

namespace nf {

// What a clip does at its end.
enum class WrapMode {
    Default = 0,       // the clip's own mode (for a clip: Once)
    Once = 1,          // stop at the end, holding the last pose
    Loop = 2,          // start again from the beginning
    PingPong = 3,      // play backwards to the beginning, then forwards again
    ClampForever = 4,  // hold the last pose and keep playing
};
template <>
struct EnumNames<WrapMode> {
    static constexpr const char* names[] = {"Default", "Once", "Loop", "PingPong", "ClampForever"};
};

}  // namespace nf
