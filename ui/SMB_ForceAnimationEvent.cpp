/*
 * Fires named events as an animator enters, plays and leaves a state, without losing those that
 * fall between two frames. Each update compares the stored normalized time with the current one,
 * fires the events in that interval and then stores the current time. Exit uses the stored time to
 * find the events still owed, fires them before the exit events and drops the animator's entry.
 * Invoke is the common path to the receiving object.
 */
#include "ui/SMB_ForceAnimationEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/core/GameObject.h"

namespace nf {

NF_REGISTER_STATE_BEHAVIOUR(SMB_ForceAnimationEvent)

void SMB_ForceAnimationEvent::StateEvent::Fields(FieldVisitor& v) {
    v.Field("m_enabled", m_enabled);
    v.Field("m_normalizedTime", m_normalizedTime);
    v.Field("m_ForceCallOnExit", m_ForceCallOnExit);
    v.Field("m_repeatOnLoop", m_repeatOnLoop);
    v.Field("m_FunctionName", m_FunctionName);
    v.Field("m_parameterType", m_parameterType);
    v.Field("m_boolParameter", m_boolParameter);
    v.Field("m_floatParameter", m_floatParameter);
    v.Field("m_intParameter", m_intParameter);
    v.Field("m_stringParameter", m_stringParameter);
    v.Field("m_objectParameter", m_objectParameter);
}

void SMB_ForceAnimationEvent::StateEvent::Invoke(Animator* animator) const {
    if (!m_enabled || !animator || m_FunctionName.empty()) return;
    AnimationEventArg arg;
    switch (m_parameterType) {
        case ArgumentType::boolType: arg = AnimationEventArg::OfBool(m_boolParameter); break;
        case ArgumentType::floatType: arg = AnimationEventArg::OfFloat(m_floatParameter); break;
        case ArgumentType::intType: arg = AnimationEventArg::OfInt(m_intParameter); break;
        case ArgumentType::stringType: arg = AnimationEventArg::OfString(m_stringParameter); break;
        case ArgumentType::SceneObjectType: arg = AnimationEventArg::OfObject(m_objectParameter.Get()); break;
        // With no parameter type the argument stays as default-constructed, and the event is still
        // sent.
        default: break;
    }
    AnimationEvents::Send(animator->gameObject(), m_FunctionName, arg);
}

void SMB_ForceAnimationEvent::Fields(FieldVisitor& v) {
    v.Field("OnEnterEvents", OnEnterEvents);
    v.Field("OnUpdateEvents", OnUpdateEvents);
    v.Field("OnExitEvents", OnExitEvents);
}

// Sorting by time makes events crossed in the same frame fire in playing order; the stable sort
// keeps the authored order among equal times. OnStateUpdate does not sort again, so times changed
// after this call keep their old order.
void SMB_ForceAnimationEvent::OnEnable() {
    std::stable_sort(OnUpdateEvents.begin(), OnUpdateEvents.end(),
                     [](const StateEvent& a, const StateEvent& b) { return a.m_normalizedTime < b.m_normalizedTime; });
}

SMB_ForceAnimationEvent::AnimatorTime& SMB_ForceAnimationEvent::Entry(Animator& animator) {
    // Both tests are needed: a new animator can be given the address of a destroyed one, and
    // matching on the address alone would hand it the old time.
    auto found = std::find_if(NormalizedTimePerAnimator.begin(), NormalizedTimePerAnimator.end(),
                              [&](const AnimatorTime& e) { return e.key == &animator && e.animator; });
    if (found != NormalizedTimePerAnimator.end()) return *found;
    std::erase_if(NormalizedTimePerAnimator, [](const AnimatorTime& e) { return !e.animator; });
    NormalizedTimePerAnimator.push_back({&animator, Ref<Animator>(&animator), -1});
    return NormalizedTimePerAnimator.back();
}

void SMB_ForceAnimationEvent::Forget(const Animator& animator) {
    std::erase_if(NormalizedTimePerAnimator, [&](const AnimatorTime& e) { return e.key == &animator; });
}

float SMB_ForceAnimationEvent::GetNormalizedTime(Animator& animator) { return Entry(animator).normalizedTime; }

void SMB_ForceAnimationEvent::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    // Starting at -1, below the range of a pass, lets an event at time 0 fire in the first update.
    Entry(animator).normalizedTime = -1;
    for (const StateEvent& e : OnEnterEvents) e.Invoke(&animator);
}

void SMB_ForceAnimationEvent::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) {
    const float prev = GetNormalizedTime(animator);
    const float cur = info.normalizedTime;
    // A state that does not loop has nothing left to fire once its stored time is past 1.
    if (prev > 1 && !info.loop) return;
    // First pass, for all update events whether or not they repeat: going from 0.4 to 0.7 fires an
    // event at 0.5. The test uses the previous time, so the frame that crosses 1 still fires the
    // events at the end of the pass.
    if (prev <= 1)
        for (const StateEvent& e : OnUpdateEvents)
            if (prev <= e.m_normalizedTime && e.m_normalizedTime <= cur) e.Invoke(&animator);
    if (info.loop && cur > 1) {
        // Later passes: pass k places an event at k + its time, fired when the time moves past it.
        const int firstPass = std::max(1, static_cast<int>(std::floor(prev)));
        const int lastPass = static_cast<int>(std::floor(cur));
        for (int pass = firstPass; pass <= lastPass; ++pass)
            for (const StateEvent& e : OnUpdateEvents) {
                // From 0.9 to 2.3 the passes are 1 and 2: an event at 0.25 fires at 1.25 and 2.25,
                // one at 0.95 fires at 1.95 but not yet at 2.95. With passes in the outer loop,
                // the calls keep time order across passes.
                const float at = static_cast<float>(pass) + e.m_normalizedTime;
                if (e.m_repeatOnLoop && prev < at && at <= cur) e.Invoke(&animator);
            }
    }
    // Looked up again rather than held as a reference across the calls above, because an added
    // entry can reallocate the vector.
    Entry(animator).normalizedTime = cur;
}

void SMB_ForceAnimationEvent::OnStateExit(Animator& animator, const AnimatorStateInfo& info) {
    const float prev = GetNormalizedTime(animator);
    // Leaving with a stored time of 0.4 forces an event at 0.5 but not one at 0.3. If no update
    // ran, the time is still -1 and the events marked for exit are forced.
    if (prev <= 1) {
        for (const StateEvent& e : OnUpdateEvents)
            if (e.m_ForceCallOnExit && e.m_normalizedTime >= prev) e.Invoke(&animator);
    } else if (info.loop) {
        // Only the fraction counts in later passes: 2.6 gives about 0.6, so a repeating event at
        // 0.8 is forced and one at 0.5 is not.
        const float withinPass = prev - std::floor(prev);
        for (const StateEvent& e : OnUpdateEvents)
            if (e.m_ForceCallOnExit && e.m_repeatOnLoop && e.m_normalizedTime > withinPass) e.Invoke(&animator);
    }
    for (const StateEvent& e : OnExitEvents) e.Invoke(&animator);
    // Comes last because the code above needs the stored time; the next entry into the state adds
    // a fresh one.
    Forget(animator);
}

}  // namespace nf
