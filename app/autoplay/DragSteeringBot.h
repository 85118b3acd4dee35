#pragma once
#include "app/autoplay/PlayBot.h"

namespace nf {

// Drag control: the finger goes down in the middle of the screen; whenever the laser head rests on a
// waypoint the finger drags a short way in the direction that picks the next edge of the route to the
// nearest edge still to cut, then holds still while the head travels. A finger that has wandered far
// is lifted and put down in the middle again.
//
// A drag is measured from where the finger was when the head last reached a waypoint (or from where it
// went down), so the bot keeps that point itself.
class DragSteeringBot final : public PlayBot {
public:
    static constexpr float kDragPixels = 60;
    static constexpr float kWanderPixels = 420;

    explicit DragSteeringBot(const Vector2& screenSize) : PlayBot(screenSize) {}
    void AfterFrame(Input& input, const LevelReading& level) override;

private:
    bool m_Down = false;
    Vector2 m_Finger{0, 0};
    Vector2 m_Anchor{0, 0};
    int m_AnchorWaypoint = -1;  // the waypoint the head had reached when the anchor was taken
};

}  // namespace nf
