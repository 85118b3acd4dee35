/*
 * Answers questions about a stage's waypoint graph by walking its edge list anew at each call,
 * with nothing cached, so the answers follow every change to the design. SmallestAngle builds on
 * Directions.
 */
#include "tools/content/generator/StageDesign.h"

#include <algorithm>
#include <cmath>

namespace nf::content {

int StageDesign::CutEdgeCount() const {
    return static_cast<int>(std::count_if(edges.begin(), edges.end(), [](const Edge& e) { return e.cut; }));
}

std::vector<Vector2> StageDesign::Directions(int w) const {
    std::vector<Vector2> out;
    const Vector2& at = waypoints[static_cast<std::size_t>(w)];
    for (const Edge& e : edges) {
        if (e.a != w && e.b != w) continue;
        const Vector2& other = waypoints[static_cast<std::size_t>(e.a == w ? e.b : e.a)];
        out.push_back(glm::normalize(other - at));
    }
    return out;
}

float StageDesign::SmallestAngle() const {
    // Stays 180 when no waypoint has two edges.
    float smallest = 180;
    for (int w = 0; w < static_cast<int>(waypoints.size()); ++w) {
        const std::vector<Vector2> dirs = Directions(w);
        for (std::size_t i = 0; i < dirs.size(); ++i)
            for (std::size_t j = i + 1; j < dirs.size(); ++j) {
                // Rounding can push the dot product of unit vectors slightly past 1, where acos
                // gives NaN.
                const float c = std::clamp(glm::dot(dirs[i], dirs[j]), -1.0f, 1.0f);
                smallest = std::min(smallest, std::acos(c) * 180.0f / 3.14159265f);
            }
    }
    return smallest;
}

}  // namespace nf::content
