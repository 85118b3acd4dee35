/*
 * Binds Transform getters and setters to the generic tween builders. Whole values go through
 * Property, single coordinates through PropertyChannel, and punches and shakes pass their own
 * lambdas. The transform is handed over as the target each time, which ties the tween's life to
 * it, since the accessors hold only a raw pointer.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tweens.h"

namespace nf::TransformTweens {

namespace {
// These return references because PropertyChannel assigns through them into its copy of the vector
// before writing that copy back.
float& Y(Vector3& v) { return v.y; }
float& X(Vector3& v) { return v.x; }
}  // namespace

Tween Move(Transform& transform, const Vector3& to, float duration) {
    return Tweens::Property(transform, &Transform::position, &Transform::SetPosition, to, duration);
}

Tween LocalMove(Transform& transform, const Vector3& to, float duration) {
    return Tweens::Property(transform, &Transform::localPosition, &Transform::SetLocalPosition, to, duration);
}

// Each write rereads the position and replaces y alone: with the object at (3, 0, 5), writing 2
// sets (3, 2, 5), so x and z changes made by others survive.
Tween MoveY(Transform& transform, float to, float duration) {
    return Tweens::PropertyChannel(transform, &Transform::position, &Transform::SetPosition, Y, to, duration);
}

Tween LocalMoveY(Transform& transform, float to, float duration) {
    return Tweens::PropertyChannel(transform, &Transform::localPosition, &Transform::SetLocalPosition, Y, to,
                                   duration);
}

Tween Rotate(Transform& transform, const Vector3& toEuler, float duration, RotateMode mode) {
    // A quaternion holds an orientation, not a number of turns, so a target of 720 about y looks
    // the same as 0 here. The other mode keeps the angles as plain numbers, and its path therefore
    // depends on the angles eulerAngles reports at the start.
    if (mode == RotateMode::Fast) return Rotate(transform, QuaternionFromEuler(toEuler), duration);
    return Tweens::Property(transform, &Transform::eulerAngles, &Transform::SetEulerAngles, toEuler, duration);
}

Tween LocalRotate(Transform& transform, const Vector3& toEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::Fast) return LocalRotate(transform, QuaternionFromEuler(toEuler), duration);
    return Tweens::Property(transform, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, toEuler,
                            duration);
}

Tween Rotate(Transform& transform, const Quaternion& to, float duration) {
    return Tweens::Property(transform, &Transform::rotation, &Transform::SetRotation, to, duration);
}

Tween LocalRotate(Transform& transform, const Quaternion& to, float duration) {
    return Tweens::Property(transform, &Transform::localRotation, &Transform::SetLocalRotation, to, duration);
}

Tween Scale(Transform& transform, const Vector3& to, float duration) {
    return Tweens::Property(transform, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}

// The same factor on all three axes: 2 becomes (2, 2, 2).
Tween Scale(Transform& transform, float uniform, float duration) {
    return Scale(transform, Vector3(uniform), duration);
}

Tween ScaleX(Transform& transform, float to, float duration) {
    return Tweens::PropertyChannel(transform, &Transform::localScale, &Transform::SetLocalScale, X, to, duration);
}

// The lambdas outlive this call, so they capture the pointer by value.
Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Tweens::Punch(
        t, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, punch, duration, vibrato,
        elasticity);
}

// Works on the local position, so a moving parent still carries the object during the shake.
Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    Transform* t = &transform;
    return Tweens::Shake(
        t, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, duration, strength,
        vibrato, randomness, snapping, fadeOut);
}

}  // namespace nf::TransformTweens
