/*
 * Shared base of the show/hide animations, holding one running tween and one delayed call.
 */
#include "ui/MgAnimation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Sequence.h"

namespace nf {

NF_REGISTER_COMPONENT(MgAnimation)

namespace {
// Both parameters are taken by value so that they live in the coroutine's frame across the wait.
Sequence CoAfter(float seconds, std::function<void()> fn) {
    co_await Wait(seconds);
    fn();
}
}  // namespace

void MgAnimation::Awake() { Hide(true); }

void MgAnimation::StopRunning() {
    m_Running.Kill();
    StopAllSequences();
}

void MgAnimation::Track(Tween tween) {
    m_Running.Kill();
    m_Running = std::move(tween);
}

void MgAnimation::After(float seconds, std::function<void()> fn) {
    StopAllSequences();
    if (seconds <= 0) {
        fn();
        return;
    }
    StartSequence(CoAfter(seconds, std::move(fn)));
}

// The flag covers all problems of this component, so a second, different one is not logged.
void MgAnimation::ReportOnce(const std::string& problem) {
    if (m_Reported) return;
    m_Reported = true;
    Log::Error("{} on {}: {}", TypeName(), gameObject().name, problem);
}

}  // namespace nf
