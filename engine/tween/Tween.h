#pragma once
#include "engine/tween/TweenHandle.h"

namespace nf {

// A handle to one running tween (see TweenHandle for its controls; Tweens.h creates them).
class Tween final : public TweenHandle<Tween> {
public:
    using TweenHandle<Tween>::TweenHandle;
};

}  // namespace nf
