#pragma once
#include "engine/core/Component.h"

namespace nf {

// Clips the graphics below it to its rect (a scroll view's viewport): outside it they are neither drawn
// nor hit. Nested masks intersect.
class RectMask2D final : public Component {
    NF_COMPONENT(RectMask2D)
public:
};

}  // namespace nf
