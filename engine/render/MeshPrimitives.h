#pragma once
#include <memory>

#include "engine/render/Mesh.h"

namespace nf {

// Built-in UV-mapped shapes, centred on the origin, faces outwards (see Mesh.h for winding).
class MeshPrimitives {
public:
    // A square in the xy plane facing −z, side `size`; uv (0, 0) at the (−x, −y) corner.
    static std::shared_ptr<Mesh> Quad(float size = 1);
    // A square in the xz plane facing +y, side `size`; uv (0, 0) at the (−x, −z) corner.
    static std::shared_ptr<Mesh> Plane(float size = 1);
    // A cube of side `size`; each face maps the whole texture.
    static std::shared_ptr<Mesh> Cube(float size = 1);
    // A sphere of `radius`: u = longitude / 360° from +x towards +z, v = latitude from the south pole
    // (v = 0) to the north pole (v = 1).
    static std::shared_ptr<Mesh> UvSphere(float radius = 0.5f, int longitudeSegments = 32, int latitudeSegments = 16);
};

}  // namespace nf
