#pragma once
#include "engine/ui/PointerEventData.h"

namespace nf {

// Implemented by UI components that follow a moving finger (scroll views, sliders, page snaps). The
// event system picks the nearest object with a drag handler above the graphic hit when the finger goes
// down (OnInitializePotentialDrag), starts the drag once the finger has moved the drag threshold
// (OnBeginDrag), then reports each move (OnDrag) and the release (OnEndDrag).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace nf
