#pragma once
#include "ui/MgAnimation.h"

namespace nf {

class CanvasGroup;

// Fades the canvas group of its element: in to alpha 1, out to 0, over ANIM_DUR.
class MgAnimationFade final : public MgAnimation {
    NF_COMPONENT(MgAnimationFade)
public:
    void Show() override;
    void Hide(bool immediately) override;

private:
    void FadeTo(float alpha);
};

}  // namespace nf
