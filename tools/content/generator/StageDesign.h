#pragma once
#include <optional>
#include <vector>

#include "tools/content/generator/Polygon.h"

namespace nf::content {

// The waypoint graph of one stage on the board (x, z in world units; the board is the plane y = 0).
struct StageDesign {
    struct Edge {
        int a = 0;
        int b = 0;
        bool cut = false;  // an edge to cut (isEdgeWin)
    };

    std::vector<Vector2> waypoints;
    std::vector<Edge> edges;      // in the order the stage lists them
    int begin = 0;                // the laser's start waypoint
    Polygon outline;              // the silhouette the cut edges trace, fitted to the board
    std::optional<Vector2> key;   // where the stage key lies, when the stage has one

    int CutEdgeCount() const;
    float Length(const Edge& e) const { return glm::distance(waypoints[static_cast<std::size_t>(e.a)], waypoints[static_cast<std::size_t>(e.b)]); }
    // Unit directions of the edges meeting at waypoint w.
    std::vector<Vector2> Directions(int w) const;
    // The smallest angle in degrees between two edges that meet at a waypoint.
    float SmallestAngle() const;
};

}  // namespace nf::content
