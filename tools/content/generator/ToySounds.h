#pragma once
#include <string>
#include <vector>

namespace nf::content {

// The sounds of the toys' finales, synthesised: one for each kind of finale (the rocket's roar, the
// car's engine, the boat's splash...) and the fanfare that ends every finale.
class ToySounds {
public:
    struct Sound {
        std::string path;  // "Toys/Sounds/Liftoff.wav"
        std::vector<float> samples;
    };
    static std::string Path(const std::string& name) { return "Toys/Sounds/" + name + ".wav"; }
    static constexpr const char* kFanfare = "Fanfare";

    static std::vector<Sound> All();
};

}  // namespace nf::content
