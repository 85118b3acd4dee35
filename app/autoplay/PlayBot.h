#pragma once
#include "engine/core/Math.h"

namespace nf {
class Input;
struct LevelReading;

// A player that plays a level through the real input path: after every frame it reads the level as the
// driver shows it and injects what its one finger does next.
class PlayBot {
public:
    virtual ~PlayBot() = default;
    virtual void AfterFrame(Input& input, const LevelReading& level) = 0;

protected:
    explicit PlayBot(const Vector2& screenSize) : m_Centre(screenSize * 0.5f) {}
    // Where the finger goes down: the middle of the screen, over the board.
    Vector2 m_Centre;
};

}  // namespace nf
