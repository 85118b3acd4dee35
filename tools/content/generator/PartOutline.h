#pragma once
#include <string>

#include "tools/content/generator/Polygon.h"

namespace nf::content {

// One part of a toy as the stages and the collection models share it: the part's front silhouette in
// toy units (the toy stands about 5 units tall, y up, centred on x = 0) and where it sits in the toy.
// The stage of the part cuts this outline; the collection model extrudes the same outline at `centre`.
struct PartOutline {
    std::string name;
    Polygon outline;      // counter-clockwise, centred on its own origin
    Vector2 centre{0, 0};  // position of the outline's origin in the toy's front view
    float depth = 0.6f;    // thickness of the part in the assembled model
};

}  // namespace nf::content
