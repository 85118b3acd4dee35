#pragma once
#include <optional>

#include <nlohmann/json.hpp>

namespace nf {

class GameController;
class World;

// The "game" section of the automation driver's state answer while a level is on screen: the stage
// played, its progress, the laser head's screen point, and the stage graph — waypoints in hierarchy
// order under the stage's WayPoint object with world and screen points (pixels, origin bottom-left,
// through the main camera) and adj, the waypoint's neighbours in its choice order as [waypoint index,
// edge index], edges by waypoint index in m_Edges order (null for an empty entry) — so a tester can
// steer by finger; loading is true while the load shield still covers the board.
class LevelStateSection {
public:
    static constexpr const char* kName = "game";

    static void Register(World& world);
    static nlohmann::json Describe(const GameController& level);
};

}  // namespace nf
