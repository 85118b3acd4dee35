#pragma once
#include <array>
#include <vector>

#include "tools/content/generator/Polygon.h"

namespace nf::content {

// Splits a simple counter-clockwise polygon into triangles by ear clipping. Triangles are corner
// indices in counter-clockwise order; their areas add up to the polygon's.
class Triangulator {
public:
    static std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon);
};

}  // namespace nf::content
