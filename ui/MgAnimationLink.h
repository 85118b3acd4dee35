#pragma once
#include "ui/MgAnimationLinkBase.h"

namespace nf {

// Shows and hides another animation component after a delay.
class MgAnimationLink final : public MgAnimationLinkBase<MgAnimation> {
    NF_COMPONENT(MgAnimationLink)
};

}  // namespace nf
