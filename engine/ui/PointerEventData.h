#pragma once
#include "engine/core/Math.h"

namespace nf {

// What the event system tells UI handlers about one finger.
struct PointerEventData {
    int fingerIndex = 0;
    Vector2 position{0, 0};       // screen pixels, origin bottom-left
    Vector2 delta{0, 0};          // since the previous frame
    Vector2 pressPosition{0, 0};  // where the finger went down
};

}  // namespace nf
