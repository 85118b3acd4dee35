#pragma once
#include "ui/MgAnimation.h"

namespace nf {

// Grows its element from nothing to full size with an overshoot (out-back) and shrinks it back
// (in-back), over ANIM_DUR.
class MgAnimationScale final : public MgAnimation {
    NF_COMPONENT(MgAnimationScale)
public:
    void Show() override;
    void Hide(bool immediately) override;
};

}  // namespace nf
