/*
 * Keeps a text blinking by having each finished fade start the opposite one, from alpha 0 to 1 and
 * back.
 */
#include "ui/AutoFade.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace nf {

NF_REGISTER_COMPONENT(AutoFade)

void AutoFade::Fields(FieldVisitor& v) { v.Field("TapReplay", TapReplay); }

void AutoFade::Start() { FadeTo(0); }

void AutoFade::OnDestroy() { m_Fade.Kill(); }

void AutoFade::FadeTo(float alpha) {
    if (!TapReplay) return;
    // The callback may run after the component is gone, so it checks a Ref first.
    Ref<AutoFade> self(this);
    m_Fade = UiTweens::Fade(*TapReplay, alpha, kFadeSeconds).OnComplete([self, alpha] {
        if (self) self->FadeTo(1 - alpha);
    });
}

}  // namespace nf
