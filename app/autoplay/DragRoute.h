#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace nf {
struct LevelReading;

// How a drag-control player gets around a stage graph: which screen direction picks a given edge at a
// waypoint (the choice prefers the neighbour with the largest component of the drag along its
// direction, edges already cut counting half, earlier entries winning ties), and which edge to take next
// to reach the nearest edge still to cut. Waypoints and their links are those of the level's reading.
class DragRoute {
public:
    // A unit screen direction that picks link `index` of waypoint `at` with a clear margin, or none when
    // every direction picks another link first.
    static std::optional<Vector2> DragFor(const LevelReading& level, int at, int index);
    // The index of the link of waypoint `from` that starts the shortest way over links that can be picked
    // to an edge still to cut, and along it; none when no edge to cut is left or none can be reached.
    static std::optional<int> NextEdge(const LevelReading& level, int from);
};

}  // namespace nf
