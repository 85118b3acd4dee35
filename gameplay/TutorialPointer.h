#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace nf {

class Stage;
class Transform;
class World;

// Where the tutorial hand points: a point on the line the player first has to cut, so the hand lies on
// that line at any screen shape.
class TutorialPointer {
public:
    // How far along the first edge to cut the hand points, from its start.
    static constexpr float kAlongEdge = 0.6f;

    // The world point on the stage's first edge to cut; nullopt for a stage without one.
    static std::optional<Vector3> Target(const Stage& stage);
    // Puts `anchor` (an object under a canvas) where its canvas shows the screen point of the target of
    // the world's stage, seen by the main camera. False, the anchor left alone, when there is no stage,
    // target, camera or canvas.
    static bool Place(Transform& anchor, World& world);
};

}  // namespace nf
