/*
 * Keeps the registered players and steps them in the Animation phase, the Animation list before
 * the Animator list. Of finds or creates the system for a world, and Add and Remove keep the
 * lists. Advance walks copies of them, so a player may register or unregister others while it is
 * being stepped.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace nf {

namespace {
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    for (const auto& r : list)
        if (r.Get() == &item) return;
    list.emplace_back(&item);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, const T& item) {
    // Also drops refs whose object is gone, which keeps dead entries from piling up.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r || r.Get() == &item; }),
               list.end());
}
}  // namespace

AnimationSystem& AnimationSystem::Of(World& world) {
    if (AnimationSystem* existing = world.GetSystem<AnimationSystem>()) return *existing;
    return world.AddSystem<AnimationSystem>();
}

void AnimationSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Animation) return;
    if (const World* world = ownerWorld()) Advance(world->time().deltaTime, world->time().unscaledDeltaTime);
}

void AnimationSystem::Advance(float gameSeconds, float realSeconds) {
    // Taken out while in use, so a nested step gets copies of its own.
    std::vector<Ref<Animation>> animations = std::move(m_StepAnimations);
    animations.assign(m_Animations.begin(), m_Animations.end());
    // Checked per item, since an earlier step may have disabled or destroyed it.
    for (const auto& ref : animations)
        if (Animation* a = ref.Get(); a && a->isActiveAndEnabled()) a->Step(gameSeconds);
    // Copied after the animations have run, so it reflects Animators they enabled or disabled.
    std::vector<Ref<Animator>> animators = std::move(m_StepAnimators);
    animators.assign(m_Animators.begin(), m_Animators.end());
    for (const auto& ref : animators)
        if (Animator* a = ref.Get(); a && a->isActiveAndEnabled()) a->Step(gameSeconds, realSeconds);
    // Hands the buffers back so the next step can reuse their capacity.
    m_StepAnimations = std::move(animations);
    m_StepAnimators = std::move(animators);
}

void AnimationSystem::Add(Animation& animation) { AddOnce(m_Animations, animation); }
void AnimationSystem::Remove(const Animation& animation) { RemoveFrom(m_Animations, animation); }
void AnimationSystem::Add(Animator& animator) { AddOnce(m_Animators, animator); }
void AnimationSystem::Remove(const Animator& animator) { RemoveFrom(m_Animators, animator); }

}  // namespace nf
