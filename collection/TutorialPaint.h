#pragma once
#include "gameplay/TutorialOverlay.h"

namespace nf {

// The first-time hint of the paint phase: shown in the first paint phase of each run until the first touch.
class TutorialPaint final : public TutorialOverlay<TutorialPaint> {
    NF_COMPONENT(TutorialPaint)
};

}  // namespace nf
