#pragma once
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace nf {

// A handle to one running tween (see TweenHandle for its controls; Tweens.h creates them).
class Tween final : public TweenHandle<Tween> {
public:
    using TweenHandle<Tween>::TweenHandle;

    // Turns a running tween of a T toward a new end (see ValueTween::Retarget); false when the handle
    // is empty, holds another kind of tween or the tween cannot be retargeted: then start a new one.
    template <class T>
    bool Retarget(const T& endValue) {
        auto* value = dynamic_cast<ValueTween<T>*>(m_Core.get());
        return value && value->Retarget(endValue);
    }
};

}  // namespace nf
