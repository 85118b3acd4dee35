/*
 * Moves a RectTransform between two anchored points with tweens. Show and Move share m_End and
 * differ only in ease, while a delayed hide returns to m_Start. The three animated paths go
 * through SlideTo, which does nothing if the RectTransform is not found.
 */
#include "ui/MgAnimationMove.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace nf {

NF_REGISTER_COMPONENT(MgAnimationMove)

void MgAnimationMove::Fields(FieldVisitor& v) {
    v.Field("m_Start", m_Start);
    v.Field("m_End", m_End);
    v.Field("animDuration", animDuration);
    v.Field("showEase", showEase);
    v.Field("hideEase", hideEase);
    v.Field("moveEase", moveEase);
}

void MgAnimationMove::SlideTo(const Vector2& to, Ease ease) {
    if (RectTransform* rect = Required<RectTransform>()) Track(UiTweens::AnchorPos(*rect, to, animDuration).SetEase(ease));
}

void MgAnimationMove::Show() { SlideTo(m_End, showEase); }

void MgAnimationMove::Move() { SlideTo(m_End, moveEase); }

void MgAnimationMove::Hide(bool immediately) {
    if (!immediately) {
        SlideTo(m_Start, hideEase);
        return;
    }
    // Stop the running slide before placing the element, or its next step would overwrite m_Start.
    StopRunning();
    if (RectTransform* rect = Required<RectTransform>()) rect->SetAnchoredPosition(m_Start);
}

}  // namespace nf
