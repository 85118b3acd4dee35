/*
 * Manages ownership of coroutine frames and records in a suspending sequence's promise what it
 * waits for. Awaiting a sequence links both promises and jumps into the nested one, while the
 * awaiters store a deadline, frame or predicate.
 */
#include "engine/core/Sequence.h"

#include "engine/core/World.h"

namespace nf {

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = o.m_Handle;
        o.m_Handle = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (m_Handle) m_Handle.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle awaiting) noexcept {
    // An empty or finished sequence has nothing to run, and resuming a finished coroutine is
    // undefined, so control returns to the awaiting one.
    if (!m_Handle || m_Handle.done()) return awaiting;
    m_Handle.promise().continuation = awaiting;
    // Must precede the jump into the nested body, whose first wait reads this world's clock.
    m_Handle.promise().world = awaiting.promise().world;
    awaiting.promise().wait = {};
    awaiting.promise().wait.kind = WaitState::Kind::Nested;
    awaiting.promise().wait.nested = m_Handle;
    return m_Handle;
}

void WaitAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = kind;
    const World* world = h.promise().world;
    switch (kind) {
        case Sequence::WaitState::Kind::GameTime:
            w.until = (world ? world->gameClock() : 0.0) + seconds;
            break;
        case Sequence::WaitState::Kind::RealTime:
            w.until = (world ? world->realClock() : 0.0) + seconds;
            break;
        default:
            w.frame = (world ? world->time().frameCount : 0) + 1;
            break;
    }
}

void UntilAwaiter::await_suspend(Sequence::Handle h) noexcept {
    auto& w = h.promise().wait;
    w = {};
    w.kind = Sequence::WaitState::Kind::Until;
    w.predicate = std::move(predicate);
}

}  // namespace nf
