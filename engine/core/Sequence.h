#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace nf {

class World;

// A timed sequence: a C++20 coroutine run by the world's sequence phase, owned by a Behaviour.
//
//   Sequence CoFlash() {
//       co_await Wait(0.5f);          // game time: stops while timeScale is 0
//       co_await WaitRealtime(1.0f);  // real time
//       co_await NextFrame();
//       co_await CoOther();           // runs a nested sequence to its end
//   }
//   StartSequence(CoFlash());
//
// The body up to its first suspension runs inside StartSequence, as the engine model expects.
class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the sequence is waiting for.
    struct WaitState {
        enum class Kind { None, GameTime, RealTime, Frame, Until, Nested } kind = Kind::None;
        double until = 0;                // clock value to resume at (game or real seconds)
        int frame = 0;                   // frame number to resume at
        std::function<bool()> predicate; // for Until
        Handle nested;                   // for Nested
    };

    struct promise_type {
        WaitState wait;
        // The world that runs it, whose clocks its waits are timed against: set by World::StartSequence
        // and handed on to the sequences it awaits.
        const World* world = nullptr;
        Handle continuation;  // the sequence that awaits this one, if nested
        std::exception_ptr error;
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        // Finishing hands control straight back to the awaiting sequence, if any.
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                Handle next = h.promise().continuation;
                return next ? std::coroutine_handle<>(next) : std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : m_Handle(h) {}
    Sequence(Sequence&& o) noexcept : m_Handle(o.m_Handle) { o.m_Handle = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    ~Sequence();

    Handle Release() {
        Handle h = m_Handle;
        m_Handle = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(m_Handle); }

    // co_await on a sequence runs it nested: the awaiting sequence resumes when it ends. The nested
    // coroutine is owned by this (temporary) object, so it dies with the awaiting sequence.
    bool await_ready() const noexcept { return false; }
    // Starts the nested sequence at once (symmetric transfer); the awaiting one waits for its end.
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    // A nested sequence that ended by throwing throws again in the awaiting one.
    void await_resume() const {
        if (m_Handle && m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
    }

private:
    Handle m_Handle;
};

// Awaitables. They record what to wait for; the world's sequence runner resumes the coroutine.
struct WaitAwaiter {
    Sequence::WaitState::Kind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct UntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float seconds) { return {Sequence::WaitState::Kind::GameTime, seconds}; }
inline WaitAwaiter WaitRealtime(float seconds) { return {Sequence::WaitState::Kind::RealTime, seconds}; }
inline WaitAwaiter NextFrame() { return {Sequence::WaitState::Kind::Frame, 0}; }
inline UntilAwaiter WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

// Identifies a started sequence so that it can be stopped.
using SequenceId = unsigned long long;

}  // namespace nf
