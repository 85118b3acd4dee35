#include "app/autoplay/DragSteeringBot.h"

#include "app/autoplay/DragRoute.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Waypoint.h"

namespace nf {

void DragSteeringBot::AfterFrame(Input& input, const PlayerController& player) {
    if (!m_Down) {
        m_Finger = m_Centre;
        input.InjectTouch(0, TouchPhase::Began, m_Finger);
        m_Down = true;
        return;
    }
    const Waypoint* at = player.currentWaypoint.Get();
    if (!at || !player.RayObject || !player.isLaserFiring) return;
    const Vector3 head = player.RayObject->transform().position();
    const bool resting = glm::distance(Vector2(head.x, head.z), player.wayPoint) < PlayerController::kArrivalDistance;
    if (!resting) return;  // holding still keeps the head running to the far end
    if (glm::distance(m_Finger, m_Centre) > kWanderPixels) {
        input.InjectTouch(0, TouchPhase::Ended, m_Finger);
        m_Down = false;
        return;
    }
    const std::optional<int> next = DragRoute::NextEdge(*at);
    if (!next) return;
    const std::optional<Vector2> drag = DragRoute::DragFor(*at, *next);
    if (!drag) return;
    // Screen x follows world x and screen y world z; the drag is measured from the anchor.
    m_Finger = player.prevMouse + *drag * kDragPixels;
    input.InjectTouch(0, TouchPhase::Moved, m_Finger);
}

}  // namespace nf
