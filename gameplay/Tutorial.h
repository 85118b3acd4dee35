#pragma once
#include "gameplay/TutorialOverlay.h"

namespace nf {

// A tutorial overlay with its own shown-once flag.
class Tutorial final : public TutorialOverlay<Tutorial> {
    NF_COMPONENT(Tutorial)
};

}  // namespace nf
