#pragma once
#include <functional>
#include <memory>

#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenHandle.h"

namespace nf {

// A handle to a timeline of tweens (Tweens::Sequence creates one). Build it right after creation,
// before it plays; a tween added here leaves the manager and plays only as part of the sequence.
//
//   Tweens::Sequence(&camera)
//       .Append(TransformTweens::LocalMove(camera, {0, 6, -4.5f}, 1))
//       .Append(TransformTweens::LocalMove(camera, {0, 8, -6}, 0.5f))
//       .AppendCallback([] { ... });
class TweenSequence final : public TweenHandle<TweenSequence> {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<SequenceTween> sequence);

    // After everything added so far.
    template <class H>
    TweenSequence& Append(const TweenHandle<H>& tween) {
        return Place(Timeline() ? Timeline()->Duration() : 0.0f, tween.core());
    }
    // Together with the tween added last.
    template <class H>
    TweenSequence& Join(const TweenHandle<H>& tween) {
        return Place(Timeline() ? Timeline()->lastInsertTime() : 0.0f, tween.core());
    }
    // At `seconds` from the start of the sequence.
    template <class H>
    TweenSequence& Insert(float seconds, const TweenHandle<H>& tween) {
        return Place(seconds, tween.core());
    }
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float seconds, std::function<void()> callback);

    // One loop of the timeline in seconds.
    float Duration() const;

private:
    SequenceTween* Timeline() const;
    TweenSequence& Place(float seconds, const std::shared_ptr<TweenCore>& tween);
};

}  // namespace nf
