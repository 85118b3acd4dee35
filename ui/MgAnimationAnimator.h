#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "ui/MgAnimation.h"

namespace nf {

class Animator;

// Drives the element's animator through two bool parameters: a show sets the show bool and clears the
// hide bool customDelay seconds later; a hide does the opposite at once. It does not hide at creation.
class MgAnimationAnimator final : public MgAnimation {
    NF_COMPONENT(MgAnimationAnimator)
public:
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Show() override;
    void Hide(bool immediately) override;

    float customDelay = 0;
    std::string showAnim_paramName = "show";
    std::string hideAnim_paramName = "hide";
    // The element's animator, taken at creation.
    Ref<Animator> m_Animator;

private:
    void SetShown(bool shown);
};

}  // namespace nf
