#pragma once
#include <string>

namespace nf {

// The state an animator is in, as state behaviours and callers see it.
struct AnimatorStateInfo {
    std::string name;
    // Play time over the clip length: 0 at the start, 1 at the end of the first pass, above 1 later
    // (looping or holding the last pose).
    float normalizedTime = 0;
    float length = 1;  // seconds of one pass (1 for a state without a clip)
    bool loop = false;
    float speed = 1;
};

}  // namespace nf
