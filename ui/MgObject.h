#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class MgAnimation;

// The element callers animate: shows and hides it through every MgAnimation on its own object (taken,
// in component order, on first use; animations added later are not picked up), slides it through its
// MgAnimationMove, and draws attention with a shake or a punch. A shake or punch is ignored while
// one is running (canAnimate is clear until it ends).
class MgObject : public Behaviour {
    NF_COMPONENT(MgObject)
public:
    static constexpr float kAttentionSeconds = 0.5f;

    void Fields(FieldVisitor& v) override;

    virtual void Show();
    void Hide(bool immediately);
    void Move();
    void Shake();
    void PunchScale();

    bool canAnimate = true;

private:
    const std::vector<Ref<MgAnimation>>& Anims();
    // Clears the gate for the effect `start` creates and opens it again when the effect ends.
    template <class StartEffect>
    void Attention(StartEffect start);

    std::vector<Ref<MgAnimation>> m_Anims;
    bool m_AnimsFound = false;
};

}  // namespace nf
