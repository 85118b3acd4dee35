/*
 * Passes show and hide calls on to the animations of one object, and runs one attention effect at
 * a time. Show and Hide walk the same cached list, whereas Move looks up its component on each
 * call. Shake and PunchScale hand a function that creates their tween to Attention, which guards
 * it with canAnimate.
 */
#include "ui/MgObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "ui/MgAnimation.h"
#include "ui/MgAnimationMove.h"

namespace nf {

NF_REGISTER_COMPONENT(MgObject)

void MgObject::Fields(FieldVisitor& v) { v.Field("canAnimate", canAnimate); }

const std::vector<Ref<MgAnimation>>& MgObject::Anims() {
    // The flag, not an empty list, marks the search as done, so an object without animations is
    // searched only once. Entries can go empty later, which is why callers test each one.
    if (!m_AnimsFound) {
        m_AnimsFound = true;
        for (MgAnimation* anim : gameObject().GetComponents<MgAnimation>()) m_Anims.emplace_back(anim);
    }
    return m_Anims;
}

void MgObject::Show() {
    for (const Ref<MgAnimation>& anim : Anims())
        if (anim) anim->Show();
}

void MgObject::Hide(bool immediately) {
    for (const Ref<MgAnimation>& anim : Anims())
        if (anim) anim->Hide(immediately);
}

void MgObject::Move() {
    if (auto* move = GetComponent<MgAnimationMove>())
        move->Move();
    else
        Log::Warning("MgObject.Move on {}: the object has no MgAnimationMove", gameObject().name);
}

template <class StartEffect>
void MgObject::Attention(StartEffect start) {
    if (!canAnimate) return;
    canAnimate = false;
    Ref<MgObject> self(this);
    Tween effect = start();
    // An empty tween will not report completion, so the gate is reopened here; otherwise later
    // effects would stay blocked.
    if (effect.IsEmpty()) {
        canAnimate = true;
        return;
    }
    effect.OnComplete([self] {
        if (self) self->canAnimate = true;
    });
}

void MgObject::Shake() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) {
        Log::Warning("MgObject.Shake on {}: the object has no RectTransform", gameObject().name);
        return;
    }
    Attention([rect] {
        return UiTweens::ShakeAnchorPos(*rect, kAttentionSeconds, 10, 10, 40, false, true).SetEase(Ease::OutBack);
    });
}

void MgObject::PunchScale() {
    Attention([this] { return TransformTweens::PunchScale(transform(), Vector3(0.2f), kAttentionSeconds, 10, 1); });
}

}  // namespace nf
