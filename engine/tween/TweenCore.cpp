/*
 * Moves a tween along its timeline and settles how it ends. A top-level tween gets there through
 * Advance, which adds time to m_Elapsed, and a nested one is placed by its parent; both then go
 * through GoTo, which runs Startup when needed, Render and the callbacks. Killing and completing
 * meet in End, after which the tween stays inactive.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace nf {

void TweenCore::SetTarget(Object* target) {
    m_TargetObject = target;
    m_Target = target ? target->LivenessToken() : std::weak_ptr<void>();
    m_HasTarget = target != nullptr;
}

Object* TweenCore::target() const { return m_Target.expired() ? nullptr : m_TargetObject; }

int TweenCore::LoopCount() const {
    // An endless tween also counts as one loop here, so code that needs a finite length must test
    // IsEndless first, as TotalDuration does.
    if (Duration() <= 0 || loops < 0) return 1;
    return std::max(loops, 1);
}

double TweenCore::TotalDuration() const {
    if (IsEndless()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(Duration()) * LoopCount();
}

void TweenCore::Kill() {
    if (IsActive()) End(true);
}

void TweenCore::EndWithParent(bool killed) {
    if (IsActive()) End(killed);
}

void TweenCore::End(bool killed) {
    (killed ? m_Killed : m_Completed) = true;
    OnEnded(killed);
    // Callbacks often capture handles of their own tween; dropping them breaks such cycles.
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
}

void TweenCore::Complete() {
    if (!IsActive() || IsNested()) return;
    if (TargetLost()) {
        Kill();
        return;
    }
    if (IsEndless()) loops = m_LoopIndex + 1;  // finish the loop being played
    GoTo(TotalDuration());
    if (IsActive()) End(false);
}

// Resetting m_LastGoTo as well lets the next pass cross the end again and complete.
void TweenCore::Rewind() {
    m_Elapsed = 0;
    m_LastGoTo = -std::numeric_limits<double>::infinity();
    m_LoopIndex = 0;
    m_Started = false;
}

void TweenCore::Advance(float seconds) {
    if (!IsActive() || m_Paused || IsNested()) return;
    m_Elapsed += seconds;
    GoTo(m_Elapsed);
}

bool TweenCore::Notify(const std::function<void()>& callback) {
    if (callback) {
        // The callback may drop the last outside reference to this tween, yet m_Killed is read
        // afterwards.
        const auto keepAlive = shared_from_this();
        const auto call = callback;  // the callback may replace itself
        call();
    }
    return !m_Killed;
}

void TweenCore::GoTo(double elapsed) {
    if (!IsActive()) return;
    if (TargetLost()) {
        Kill();
        return;
    }
    const double previous = m_LastGoTo;
    m_LastGoTo = elapsed;
    if (elapsed < delay) {
        if (m_Started) {  // a sequence rewound it: show its start again
            m_LoopIndex = 0;
            Render(0, 0);
            Notify(onUpdate);
        }
        return;
    }
    if (!m_Started) {
        m_Started = true;
        Startup();
        if (!Notify(onStart)) return;
    }
    const double total = TotalDuration();
    const bool finished = elapsed >= total;
    const float duration = Duration();
    if (finished) {
        // Shows the last loop at its full length, not the next one at 0. A zero duration always
        // lands here, so the division below never sees it.
        m_LoopIndex = LoopCount() - 1;
        Render(m_LoopIndex, duration);
    } else {
        // With delay 0.5, duration 2 and elapsed 5.5, played is 5: loop 2, 1 second in.
        const double played = elapsed - delay;
        // Clamped so that absurdly many loops of a tiny duration cannot overflow the count.
        m_LoopIndex = static_cast<int>(std::min(std::floor(played / duration), 1e9));
        Render(m_LoopIndex, static_cast<float>(played - static_cast<double>(duration) * m_LoopIndex));
    }
    if (!Notify(onUpdate)) return;
    if (finished && previous < total) {
        // Copied first because End clears onComplete.
        const auto completed = onComplete;
        if (!IsNested()) End(false);  // a top-level tween reads inactive in its own completion callback
        Notify(completed);
    }
}

}  // namespace nf
