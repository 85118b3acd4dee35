#pragma once
#include "engine/core/Math.h"

namespace nf {

// Implemented by UI components that the mouse wheel moves (scroll views). The event system gives each
// wheel turn to the nearest object with a scroll handler above the graphic under the pointer.
// `delta` is in wheel notches: y > 0 turned away from the user (up), x > 0 to the right.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const Vector2& screenPosition, const Vector2& delta) = 0;
};

}  // namespace nf
