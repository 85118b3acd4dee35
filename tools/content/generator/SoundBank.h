#pragma once
#include <string>
#include <vector>

#include "tools/content/generator/SoundRecipe.h"

namespace nf::content {

// The game's sound effects, synthesised: each a resource path under Sounds/Sfx and its samples.
class SoundBank {
public:
    using Sound = SynthesisedSound;
    // The looping sound of the laser cutting, as the Game scene's PlayerController.SawSound names it.
    static constexpr const char* kCuttingLoop = "Sounds/Sfx/laser_cut.wav";

    static std::vector<Sound> All();
};

}  // namespace nf::content
