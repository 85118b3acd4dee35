#pragma once
#include "app/autoplay/PlayBot.h"

namespace nf {

// Easy control: one finger pressed in the middle of the screen and held until the level is won.
class HoldFingerBot final : public PlayBot {
public:
    explicit HoldFingerBot(const Vector2& screenSize) : PlayBot(screenSize) {}
    void AfterFrame(Input& input, const LevelReading& level) override;

private:
    bool m_Down = false;
};

}  // namespace nf
