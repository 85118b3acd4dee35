#pragma once
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace nf {

// A level as the driver's "game" section shows it: the stage graph on the board's plane (world x, z),
// the edges still to cut, where the laser head is and what the controls do. What a player steering by
// finger reads off the screen, without a call into the level's objects.
struct LevelReading {
    // How near its waypoint the head rests: the laser controller's arrival distance.
    static constexpr float kRestingDistance = 0.01f;

    struct Link {
        int waypoint = -1;  // the neighbour's index
        int edge = -1;      // the joining edge's index, -1 for none
    };
    struct EdgeState {
        bool toCut = false;  // isEdgeWin
        bool done = false;   // isEdgeDone
    };

    std::vector<Vector2> points;            // per waypoint, on the board's plane
    std::vector<std::vector<Link>> links;   // per waypoint, in its choice order
    std::vector<EdgeState> edges;
    int current = -1;                       // the waypoint the head last reached
    std::optional<Vector2> head;            // the laser head on the board's plane
    bool ready = false;                     // the stage is placed and the load shield is gone
    bool win = false;
    bool easyControl = false;
    bool laserFiring = false;

    // Reads the section; a missing or malformed field reads as its default.
    static LevelReading FromSection(const nlohmann::json& section);

    // The head rests on its current waypoint, where a drag picks the next edge.
    bool HeadResting() const;
    bool EdgeOpen(int edge) const { return edge >= 0 && edge < static_cast<int>(edges.size()) && edges[edge].toCut && !edges[edge].done; }
    bool EdgeDone(int edge) const { return edge >= 0 && edge < static_cast<int>(edges.size()) && edges[edge].done; }
};

}  // namespace nf
