#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace nf {

// How a tween with more than one loop plays its loops.
enum class LoopType {
    Restart,      // each loop plays from the start again
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop continues from where the last ended, adding the same change again
};

// What every tween and sequence shares: settings, the timeline (delay, duration, loops), callbacks,
// the target whose destruction kills it, and the playback state. Concrete tweens capture their start
// values in Startup() and show a point of one loop in Render().
//
// A tween's timeline is its elapsed time since it began to play, the delay included. Top-level tweens
// are advanced by the TweenManager; tweens inside a sequence are positioned by the sequence.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    static constexpr int kEndless = -1;

    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Ease ease = kDefaultEase;
    float delay = 0;
    int loops = 1;  // kEndless (any negative count) plays forever; 0 counts as 1
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;  // advanced by real time instead of game time
    bool relative = false;         // the end value is an offset from the start value
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    void SetTarget(Object* target);
    // The target, or null when none was set or it was destroyed.
    Object* target() const;
    // A target was set and has been destroyed since.
    bool TargetLost() const { return m_HasTarget && m_Target.expired(); }

    bool IsActive() const { return !m_Killed && !m_Completed; }
    bool IsPlaying() const { return IsActive() && !m_Paused; }
    bool IsStarted() const { return m_Started; }
    bool IsEndless() const { return loops < 0 && Duration() > 0; }
    void Pause() { m_Paused = true; }
    void Play() { m_Paused = false; }
    // Ends the tween where it is, without its completion callback.
    void Kill();
    // Jumps to the end (of the current loop when endless), calls the completion callback and ends.
    void Complete();

    // Top level: advances the timeline by `seconds`; the tween ends when its last loop is done.
    void Advance(float seconds);

    // One loop's length in seconds.
    virtual float Duration() const = 0;
    // Delay plus every loop; infinite when endless.
    double TotalDuration() const;
    // The loops played (1 when the duration is zero, since such a tween completes at once).
    int LoopCount() const;

    // Inside a sequence: the sequence owns the timeline.
    bool IsNested() const { return m_Parent != nullptr; }
    const TweenCore* parent() const { return m_Parent; }
    void SetParent(const TweenCore* parent) { m_Parent = parent; }
    // Puts the timeline at `elapsed` seconds: starts the tween when it passes the delay, shows the
    // value, calls onUpdate, and onComplete when the end is crossed going forward. Before the delay a
    // started tween shows its start.
    void GoTo(double elapsed);
    // Ends a nested tween together with its sequence (killed: without callbacks).
    void EndWithParent(bool killed);

    // The frame in which it was created: the manager first advances it in the next frame.
    int createdFrame = 0;
    // Shown in warnings ("ValueTween", "TweenSequence"...).
    virtual const char* KindName() const = 0;

protected:
    TweenCore() = default;
    // Captures the start values; called once, when the timeline first passes the delay.
    virtual void Startup() = 0;
    // Shows the tween `seconds` into loop `loopIndex` (0-based), seconds in [0, Duration()].
    virtual void Render(int loopIndex, float seconds) = 0;
    // Called when the tween ends for good (completed or killed).
    virtual void OnEnded(bool /*killed*/) {}
    // Puts the timeline back before its start: the next step starts the tween again (Startup and onStart).
    void Rewind();
    // The timeline position of the latest step (the delay included); negative infinity before any.
    double timelinePosition() const { return m_LastGoTo; }

    // Loop `loopIndex` plays backwards (the odd loops of a yoyo).
    bool PlaysBackwards(int loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }

private:
    // Runs a callback unless the tween was killed meanwhile; false when it was.
    bool Notify(const std::function<void()>& callback);
    void End(bool killed);

    Object* m_TargetObject = nullptr;
    std::weak_ptr<void> m_Target;
    bool m_HasTarget = false;
    const TweenCore* m_Parent = nullptr;
    double m_Elapsed = 0;      // top level: time since it began to play
    double m_LastGoTo = -std::numeric_limits<double>::infinity();  // for crossing the end
    int m_LoopIndex = 0;       // the loop shown last
    bool m_Started = false;
    bool m_Paused = false;
    bool m_Killed = false;
    bool m_Completed = false;
};

}  // namespace nf
