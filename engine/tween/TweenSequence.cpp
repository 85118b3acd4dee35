/*
 * Passes the building calls on to the shared SequenceTween, appending by inserting at the current
 * duration. On an empty handle each building call does nothing and returns the handle, so a chain
 * can follow a refused creation.
 */
#include "engine/tween/TweenSequence.h"

#include <utility>

namespace nf {

TweenSequence::TweenSequence(std::shared_ptr<SequenceTween> sequence) : TweenHandle(std::move(sequence)) {}

// The unchecked cast relies on the constructor, which accepts nothing but a SequenceTween; a null
// core stays null.
SequenceTween* TweenSequence::Timeline() const { return static_cast<SequenceTween*>(m_Core.get()); }

TweenSequence& TweenSequence::Place(float seconds, const std::shared_ptr<TweenCore>& tween) {
    if (Timeline()) Timeline()->Insert(seconds, tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (Timeline()) Timeline()->ExtendTo(Timeline()->Duration() + seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (Timeline()) Timeline()->InsertCallback(Timeline()->Duration(), std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (Timeline()) Timeline()->InsertCallback(seconds, std::move(callback));
    return *this;
}

float TweenSequence::Duration() const { return Timeline() ? Timeline()->Duration() : 0.0f; }

}  // namespace nf
