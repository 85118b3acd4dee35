#pragma once
#include "data/GemCounter.h"
#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace nf {

// The gem counter of the hub and the reward screens, and the landing target of flying gems. Shows the
// player's gems from its first frame on.
class GemBoard final : public GemCounter {
    NF_COMPONENT(GemBoard)
public:
    void Fields(FieldVisitor& v) override;
    void Start() override;

    // Shows the current gems again and plays the pulse animation.
    void RefreshUI() override;

private:
    void ShowGems();

    Ref<Text> m_GemText;
    Ref<Animation> m_GemAnimation;
};

}  // namespace nf
