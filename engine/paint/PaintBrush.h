#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace nf {

enum class PaintBlend {
    AlphaBlend = 0,  // paint the colour over the texel, by the colour's alpha × strength
    LowerAlpha = 1,  // take strength × colour alpha off the texel's alpha (erasing a layer)
};
template <>
struct EnumNames<PaintBlend> {
    static constexpr const char* names[] = {"AlphaBlend", "LowerAlpha"};
};

// One stamp in world space, as the painters make it. Its strength is `opacity` within hardness × radius
// of the centre and falls linearly to 0 at the radius.
struct PaintBrush {
    enum class Shape {
        Sphere,  // every surface point within radius of position
        Decal,   // a disc of radius around position, across the plane of `normal`, reaching `depth` along
                 // it either way, on surfaces that face the normal's side
    } shape = Shape::Sphere;
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 1, 0};  // unit
    float radius = 0.1f;
    float depth = 0.1f;
    float hardness = 1;
    float opacity = 1;
    Color color = Color::White();
    PaintBlend blend = PaintBlend::AlphaBlend;
};

}  // namespace nf
