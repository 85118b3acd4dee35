#include "app/autoplay/DragSteeringBot.h"

#include "app/autoplay/DragRoute.h"
#include "app/autoplay/LevelReading.h"
#include "engine/input/Input.h"

namespace nf {

void DragSteeringBot::AfterFrame(Input& input, const LevelReading& level) {
    if (!m_Down) {
        m_Finger = m_Anchor = m_Centre;
        m_AnchorWaypoint = level.current;
        input.InjectTouch(0, TouchPhase::Began, m_Finger);
        m_Down = true;
        return;
    }
    if (level.current < 0 || !level.laserFiring) return;
    // The head reached another waypoint with the finger held still where it was.
    if (level.current != m_AnchorWaypoint) {
        m_Anchor = m_Finger;
        m_AnchorWaypoint = level.current;
    }
    if (!level.HeadResting()) return;  // holding still keeps the head running to the far end
    if (glm::distance(m_Finger, m_Centre) > kWanderPixels) {
        input.InjectTouch(0, TouchPhase::Ended, m_Finger);
        m_Down = false;
        return;
    }
    const std::optional<int> next = DragRoute::NextEdge(level, level.current);
    if (!next) return;
    const std::optional<Vector2> drag = DragRoute::DragFor(level, level.current, *next);
    if (!drag) return;
    // Screen x follows world x and screen y world z; the drag is measured from the anchor.
    m_Finger = m_Anchor + *drag * kDragPixels;
    input.InjectTouch(0, TouchPhase::Moved, m_Finger);
}

}  // namespace nf
