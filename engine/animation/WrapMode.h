#pragma once

namespace nf {

// What a clip does at its end.
enum class WrapMode {
    Default = 0,       // the clip's own mode (for a clip: Once)
    Once = 1,          // stop at the end, holding the last pose
    Loop = 2,          // start again from the beginning
    PingPong = 3,      // play backwards to the beginning, then forwards again
    ClampForever = 4,  // hold the last pose and keep playing
};

}  // namespace nf
