#pragma once
#include "tools/content/generator/MeshData.h"
#include "tools/content/generator/Polygon.h"

namespace nf::content {

// The 3D shape of one toy part: its front outline extruded along z with chamfered front and back edges,
// the front cap facing the camera (−z). Texture coordinates lay the part out without overlap (front cap,
// back cap, and the sides in one strip), so each surface point has its own texels for spray painting.
class ToyPartMesh {
public:
    struct Result {
        MeshData mesh;
        // Share of the texture its triangles cover, counted per texel centre at kCoverageResolution,
        // the resolution the coverage counter reads a 512-texel paint layer at.
        float usedTexels = 0;
    };
    static constexpr int kCoverageResolution = 64;

    // `outline` counter-clockwise about the part's own origin, in final units; depth along z.
    static Result Build(const Polygon& outline, float depth);
};

}  // namespace nf::content
