#pragma once
#include "gameplay/TutorialOverlay.h"

namespace nf {

// A tutorial overlay with its own shown-once flag.
class TutorialAuto final : public TutorialOverlay<TutorialAuto> {
    NF_COMPONENT(TutorialAuto)
};

}  // namespace nf
