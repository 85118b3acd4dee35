#pragma once
#include <string>

#include "engine/core/Math.h"
#include "tools/content/generator/NodeBuilder.h"

namespace nf::content {

class ContentWriter;

// The gem counter every screen showing the player's gems has at its top right: the gem icon and the
// count on a pill (a GemBoard), pulsing when gems land on it. It sits at the same place on every screen;
// its colours suit the screen behind it.
class GemCounterBuilder {
public:
    struct Scheme {
        Color pill;
        Color count;
    };
    // Dark ink on a white pill, over a bright sky.
    static constexpr Scheme kOnLight{{1, 1, 1, 0.9f}, {0.16f, 0.22f, 0.40f, 1}};
    // White on a dark see-through pill, over a dark backdrop.
    static constexpr Scheme kOnDark{{0.1f, 0.08f, 0.25f, 0.55f}, Color::White()};
    static constexpr const char* kPulseClip = "Prefabs/Animations/GemPulse";

    static void WriteAssets(ContentWriter& out);
    static NodeBuilder Make(const std::string& name, const Scheme& scheme);
};

}  // namespace nf::content
