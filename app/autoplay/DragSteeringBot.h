#pragma once
#include "app/autoplay/PlayBot.h"

namespace nf {

// Drag control: the finger goes down in the middle of the screen; whenever the laser head rests on a
// waypoint the finger drags a short way in the direction that picks the next edge of the route to the
// nearest edge still to cut, then holds still while the head travels. A finger that has wandered far
// is lifted and put down in the middle again.
class DragSteeringBot final : public PlayBot {
public:
    static constexpr float kDragPixels = 60;
    static constexpr float kWanderPixels = 420;

    explicit DragSteeringBot(const Vector2& screenSize) : PlayBot(screenSize) {}
    void AfterFrame(Input& input, const PlayerController& player) override;

private:
    bool m_Down = false;
    Vector2 m_Finger{0, 0};
};

}  // namespace nf
