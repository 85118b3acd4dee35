#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace nf {

// How a rotation tween given in Euler angles (degrees) turns.
enum class RotateMode {
    Fast,           // the shortest way from the start orientation to the end one (at most 180°)
    FastBeyond360,  // the Euler angles themselves are interpolated: 0 → 720 about y spins twice, and
                    // an orientation read as 300° unwinds back through 200°, 100°... to 0
};

}  // namespace nf

// Tweens of a Transform. Each targets the transform, so it dies with it. Positions, rotations and
// scales without "Local" are in world space. Shakes and punches act on the local values and leave them
// exactly where they were when the tween started.
namespace nf::TransformTweens {

Tween Move(Transform& transform, const Vector3& to, float duration);
Tween LocalMove(Transform& transform, const Vector3& to, float duration);
// Only the vertical coordinate; x and z stay free to change meanwhile.
Tween MoveY(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);

// Euler angles in degrees (see RotateMode).
Tween Rotate(Transform& transform, const Vector3& toEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, const Vector3& toEuler, float duration, RotateMode mode = RotateMode::Fast);
// To an orientation, the shortest way.
Tween Rotate(Transform& transform, const Quaternion& to, float duration);
Tween LocalRotate(Transform& transform, const Quaternion& to, float duration);

// Local scale.
Tween Scale(Transform& transform, const Vector3& to, float duration);
Tween Scale(Transform& transform, float uniform, float duration);
// Only the x scale; y and z stay free to change meanwhile.
Tween ScaleX(Transform& transform, float to, float duration);

// See Tweens::Punch and Tweens::Shake.
Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween ShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);

}  // namespace nf::TransformTweens
