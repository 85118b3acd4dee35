#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace nf {

class Text;

// Blinks a text from the start: fades its alpha to 0 over a second, then to 1 over a second, forever
// (each fade starts when the one before completes).
class AutoFade final : public Behaviour {
    NF_COMPONENT(AutoFade)
public:
    static constexpr float kFadeSeconds = 1;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    Ref<Text> TapReplay;

private:
    void FadeTo(float alpha);

    Tween m_Fade;
};

}  // namespace nf
