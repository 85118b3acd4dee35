#pragma once
#include "engine/ui/PointerEventData.h"

namespace nf {

// Implemented by UI components that react to presses. The event system calls the handlers of the
// nearest object (the graphic hit, or its closest ancestor) that has any: down when the finger goes
// down over it, up when it lifts (or a drag of another object takes the finger over), click when it
// lifts over the same object it went down on.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

}  // namespace nf
