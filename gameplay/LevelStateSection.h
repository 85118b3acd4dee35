#pragma once
#include <optional>

#include <nlohmann/json.hpp>

namespace nf {

class GameController;

// The "game" section of the automation driver's state answer while a level is on screen: the level
// played, its progress, the laser head and the stage graph with world points (x, z) and screen points
// (pixels, origin bottom-left, through the main camera), so a tester can steer by finger.
class LevelStateSection {
public:
    static constexpr const char* kName = "game";

    // Adds the section once per process; it is left out of answers while no level is on screen.
    static void Register();
    static nlohmann::json Describe(const GameController& level);
};

}  // namespace nf
