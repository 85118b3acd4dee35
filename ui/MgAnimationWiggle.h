#pragma once
#include "ui/MgAnimation.h"

namespace nf {

// A kind kept for elements authored with it; it animates nothing.
class MgAnimationWiggle final : public MgAnimation {
    NF_COMPONENT(MgAnimationWiggle)
};

}  // namespace nf
