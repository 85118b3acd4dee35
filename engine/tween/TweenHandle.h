#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace nf {

// The controls shared by Tween and TweenSequence. A handle shares the tween with the manager, so it
// stays safe to hold after the tween ended or was killed: it then reads inactive and every control
// does nothing. A default-constructed handle is empty and reads inactive too.
//
// Settings are meant to be made right after creation: a tween first moves in the frame after the one
// that created it. Tweens inside a sequence follow the sequence; their own Pause, Play, Kill and
// Complete do nothing.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : m_Core(std::move(core)) {}

    Self& SetEase(Ease ease) { return Set([&](TweenCore& c) { c.ease = ease; }); }
    Self& SetDelay(float seconds) { return Set([&](TweenCore& c) { c.delay = seconds; }); }
    // loops: TweenCore::kEndless (-1) plays forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](TweenCore& c) {
            c.loops = loops;
            c.loopType = type;
        });
    }
    // Called once, when the tween starts after its delay.
    Self& OnStart(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onStart = std::move(fn); }); }
    // Called after every step that changed the value.
    Self& OnUpdate(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onUpdate = std::move(fn); }); }
    // Called once when the tween completes; never when it is killed or its target is destroyed.
    Self& OnComplete(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onComplete = std::move(fn); }); }
    // true: advanced by real time, unaffected by the time scale.
    Self& SetUpdate(bool ignoreTimeScale) { return Set([&](TweenCore& c) { c.ignoreTimeScale = ignoreTimeScale; }); }
    // The end value is an offset from the value at the start.
    Self& SetRelative(bool relative = true) { return Set([&](TweenCore& c) { c.relative = relative; }); }
    // The tween is killed silently (no completion callback) once `target` is destroyed.
    Self& SetTarget(Object* target) { return Set([&](TweenCore& c) { c.SetTarget(target); }); }

    // complete: jump to the end and call the completion callback first.
    void Kill(bool complete = false) {
        if (!m_Core || m_Core->IsNested()) return;
        if (complete)
            m_Core->Complete();
        else
            m_Core->Kill();
    }
    void Complete() {
        if (m_Core) m_Core->Complete();
    }
    void Pause() { Set([](TweenCore& c) { c.Pause(); }); }
    void Play() { Set([](TweenCore& c) { c.Play(); }); }

    // Neither completed nor killed (also while waiting for its delay).
    bool IsActive() const { return m_Core && m_Core->IsActive(); }
    // Active and not paused.
    bool IsPlaying() const { return m_Core && m_Core->IsPlaying(); }
    bool IsEmpty() const { return m_Core == nullptr; }

    const std::shared_ptr<TweenCore>& core() const { return m_Core; }

protected:
    template <class Change>
    Self& Set(Change&& change) {
        if (m_Core && m_Core->IsActive()) change(*m_Core);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<TweenCore> m_Core;
};

}  // namespace nf
