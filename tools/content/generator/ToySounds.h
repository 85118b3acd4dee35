#pragma once
#include <string>
#include <vector>

#include "tools/content/generator/SoundRecipe.h"

namespace nf::content {

// The sounds of the toys' finales, synthesised: one for each kind of finale (the rocket's roar, the
// car's engine, the boat's splash...) and the fanfare that ends every finale.
class ToySounds {
public:
    using Sound = SynthesisedSound;
    static std::string Path(const std::string& name) { return "Toys/Sounds/" + name + ".wav"; }
    static constexpr const char* kFanfare = "Fanfare";

    static std::vector<Sound> All();
};

}  // namespace nf::content
