#pragma once
#include "engine/core/Ref.h"
#include "ui/MgAnimation.h"

namespace nf {

class RectTransform;

// Pulses its element while shown: once a second of game time it swells to 1.25 and returns over a
// second. The timer keeps its count across hides and shows.
class MgAnimationPScaleLoop final : public MgAnimation {
    NF_COMPONENT(MgAnimationPScaleLoop)
public:
    static constexpr float kPulseSeconds = 1;
    static constexpr float kPulseGrowth = 0.25f;

    void Fields(FieldVisitor& v) override;
    void Update() override;
    void Show() override;
    void Hide(bool immediately) override;

    float timerAnimate = 0;
    bool isAnimate = false;
    // Taken at show.
    Ref<RectTransform> rectTransform;
};

}  // namespace nf
