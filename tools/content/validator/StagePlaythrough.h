#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/SeriesType.h"

namespace nf {
class EngineHost;
class GameController;
}  // namespace nf

namespace nf::content {

// Plays one stage on the real Game screen, headless: the screen is loaded for the stage's collection
// and part, and a bot wins it through the real input path in the chosen control mode within a bound
// on frames.
class StagePlaythrough {
public:
    enum class Mode { Drag, Easy };
    struct Result {
        bool won = false;
        int frames = 0;      // from the first touch to the win (or the bound)
        int frameBound = 0;
        std::vector<std::string> problems;
    };
    // Called once the stage is placed, before the first touch, for checks of the placed stage.
    using Inspect = std::function<void(GameController& level, std::vector<std::string>& problems)>;

    // Frames allowed: a multiple of the time the laser needs to run every edge of the stage once,
    // plus a fixed allowance for the start and the turns.
    static constexpr float kDragLengthFactor = 3.0f;
    static constexpr float kEasyLengthFactor = 8.0f;
    static constexpr int kFixedFrames = 600;

    static Result Play(EngineHost& host, SeriesType series, int collectionId, int part, Mode mode,
                       const Inspect& inspect = {});
    static const char* ModeName(Mode mode) { return mode == Mode::Drag ? "drag control" : "easy control"; }
};

}  // namespace nf::content
