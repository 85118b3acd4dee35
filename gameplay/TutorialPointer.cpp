/*
 * Projects a point on a stage edge through the main camera to the screen, then into the root
 * canvas and back to a world position for the anchor. Nothing is cached, so repeated calls follow
 * a moving camera or a resized screen.
 */
#include "gameplay/TutorialPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "gameplay/Edge.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf {

std::optional<Vector3> TutorialPointer::Target(const Stage& stage) {
    for (const Ref<Edge>& edge : stage.m_Edges) {
        if (!edge || !edge->isEdgeWin || !edge->start || !edge->end) continue;
        const Vector3 a = edge->start->transform().position();
        const Vector3 b = edge->end->transform().position();
        // With 0.6 along the edge, ends at x = 0 and x = 5 give x = 3.
        return a + (b - a) * kAlongEdge;
    }
    return std::nullopt;
}

bool TutorialPointer::Place(Transform& anchor, World& world) {
    const Stage* stage = world.FindObjectOfType<Stage>();
    const Camera* camera = Camera::main(world);
    if (!stage || !camera) return false;
    const std::optional<Vector3> target = Target(*stage);
    if (!target) return false;
    Canvas* canvas = anchor.gameObject().GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    const Vector3 screen = camera->WorldToScreenPoint(*target);
    // A depth of zero or less puts the target level with or behind the camera, where its screen
    // position means nothing.
    if (!root || screen.z <= 0) return false;
    const Vector2 onCanvas = root->ScreenToCanvas(Vector2(screen.x, screen.y));
    anchor.SetPosition(root->transform().TransformPoint(Vector3(onCanvas, 0)));
    return true;
}

}  // namespace nf
