#pragma once
// engine/animation: clips, legacy animations, animator controllers with their state machines and the
// per-world animation system. Uses engine/core and engine/template.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace nf {

class Animation;
class Animator;

// Steps every enabled Animation (game time) and Animator (game or real time, as its update mode says) in
// FramePhase::Animation, in the order they were enabled. Components enabled during the step wait for the
// next frame.
class AnimationSystem final : public WorldSystem {
public:
    // The world's animation system, added when it has none.
    static AnimationSystem& Of(World& world);

    void Step(FramePhase phase) override;
    // One step of every registered player (what the Animation phase does).
    void Advance(float gameSeconds, float realSeconds);

    void Add(Animation& animation);
    void Remove(const Animation& animation);
    void Add(Animator& animator);
    void Remove(const Animator& animator);

private:
    std::vector<Ref<Animation>> m_Animations;
    std::vector<Ref<Animator>> m_Animators;
    // Advance's copies of the lists, kept from one step to the next.
    std::vector<Ref<Animation>> m_StepAnimations;
    std::vector<Ref<Animator>> m_StepAnimators;
};

}  // namespace nf
