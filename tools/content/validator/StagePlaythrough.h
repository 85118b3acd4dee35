#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/SeriesType.h"

namespace nf {
class EngineHost;
class GameController;
class PlayBot;
}  // namespace nf

namespace nf::content {

// Plays one stage on the real Game screen: the screen is loaded for the stage's collection and part,
// and a bot plays it through the real input path in the chosen control mode, one frame per Step(),
// within a bound on frames.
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

    // `frame` runs one frame of the host (the headless world's frame, or the desktop's with its picture).
    StagePlaythrough(EngineHost& host, std::function<void()> frame);
    ~StagePlaythrough();

    // Loads the Game screen for the stage and waits for its warm-up; false (with the problem noted)
    // when the stage is not placed.
    bool Start(SeriesType series, int collectionId, int part, Mode mode, const Inspect& inspect = {});
    // One frame of play; false once the level is won or the bound is reached.
    bool Step();
    // Checks the outcome: won, 100 percent, key picked up, no error logged.
    Result Finish();

    // Start, Step until done, Finish.
    static Result Play(EngineHost& host, SeriesType series, int collectionId, int part, Mode mode, const Inspect& inspect = {});
    static const char* ModeName(Mode mode) { return mode == Mode::Drag ? "drag control" : "easy control"; }

private:
    EngineHost& m_Host;
    std::function<void()> m_Frame;
    std::unique_ptr<PlayBot> m_Bot;
    Mode m_Mode = Mode::Drag;
    Result m_Result;
    uint64_t m_FirstLogLine = 0;
    bool m_HadKey = false;
    bool m_Started = false;
};

}  // namespace nf::content
