#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace nf {
class Waypoint;

// How a drag-control player gets around a stage graph: which screen direction picks a given edge at a
// waypoint (the choice prefers the neighbour with the largest component of the drag along its
// direction, edges already cut counting half, earlier entries winning ties), and which edge to take next
// to reach the nearest edge still to cut.
class DragRoute {
public:
    // A unit screen direction that picks edge `index` of `at` with a clear margin, or none when every
    // direction picks another edge first.
    static std::optional<Vector2> DragFor(const Waypoint& at, int index);
    // The index of the edge of `from` that starts the shortest way over edges that can be picked to an
    // edge still to cut, and along it; none when no edge to cut is left or none can be reached.
    static std::optional<int> NextEdge(const Waypoint& from);
};

}  // namespace nf
