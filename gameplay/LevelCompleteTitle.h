#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class CanvasGroup;

// The win's title over the Game screen ("LEVEL COMPLETE"): hidden until the level is won, then it pops
// in (grows from `startScale` with an overshoot while its group fades in).
class LevelCompleteTitle final : public Behaviour {
    NF_COMPONENT(LevelCompleteTitle)
public:
    static constexpr float kPopSeconds = 0.45f;
    static constexpr float kDelaySeconds = 0.15f;

    void Fields(FieldVisitor& v) override;

    // Shows the title; a second call changes nothing.
    void Show();
    bool shown() const { return m_Shown; }

    Ref<CanvasGroup> group;
    float startScale = 0.55f;

private:
    bool m_Shown = false;
};

}  // namespace nf
