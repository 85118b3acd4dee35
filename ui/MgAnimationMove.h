#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "ui/MgAnimation.h"

namespace nf {

class RectTransform;

// Slides its element's anchored position: in to m_End, out to m_Start, over animDuration.
class MgAnimationMove final : public MgAnimation {
    NF_COMPONENT(MgAnimationMove)
public:
    void Fields(FieldVisitor& v) override;
    void Show() override;
    void Hide(bool immediately) override;
    // Slides to m_End with moveEase.
    void Move();
    // Keep x and y of the point.
    void SetStart(const Vector3& start) { m_Start = Vector2(start); }
    void SetEnd(const Vector3& end) { m_End = Vector2(end); }

    Vector2 m_Start{0, 0};
    Vector2 m_End{0, 0};
    float animDuration = ANIM_DUR;
    Ease showEase = Ease::OutBack;
    Ease hideEase = Ease::InBack;
    Ease moveEase = Ease::OutQuad;

private:
    void SlideTo(const Vector2& to, Ease ease);
};

}  // namespace nf
