#pragma once
#include "ui/MgAnimationLinkBase.h"
#include "ui/MgObject.h"

namespace nf {

// Shows and hides another element, through its MgObject, after a delay.
class MgAnimationLinkObject final : public MgAnimationLinkBase<MgObject> {
    NF_COMPONENT(MgAnimationLinkObject)
};

}  // namespace nf
