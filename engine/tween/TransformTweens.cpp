#include "engine/tween/TransformTweens.h"

#include "engine/tween/Tweens.h"

namespace nf::TransformTweens {

Tween Move(Transform& transform, const Vector3& to, float duration) {
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration);
}

Tween LocalMove(Transform& transform, const Vector3& to, float duration) {
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration);
}

Tween MoveY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->position().y; },
        [t](float y) {
            Vector3 p = t->position();
            p.y = y;
            t->SetPosition(p);
        },
        to, duration);
}

Tween LocalMoveY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->localPosition().y; },
        [t](float y) {
            Vector3 p = t->localPosition();
            p.y = y;
            t->SetLocalPosition(p);
        },
        to, duration);
}

Tween Rotate(Transform& transform, const Vector3& toEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::Fast) return Rotate(transform, QuaternionFromEuler(toEuler), duration);
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, toEuler, duration);
}

Tween LocalRotate(Transform& transform, const Vector3& toEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::Fast) return LocalRotate(transform, QuaternionFromEuler(toEuler), duration);
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->localEulerAngles(); }, [t](Vector3 e) { t->SetLocalEulerAngles(e); }, toEuler,
        duration);
}

Tween Rotate(Transform& transform, const Quaternion& to, float duration) {
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, to, duration);
}

Tween LocalRotate(Transform& transform, const Quaternion& to, float duration) {
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, to, duration);
}

Tween Scale(Transform& transform, const Vector3& to, float duration) {
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to, duration);
}

Tween Scale(Transform& transform, float uniform, float duration) {
    return Scale(transform, Vector3(uniform), duration);
}

Tween ScaleX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->localScale().x; },
        [t](float x) {
            Vector3 s = t->localScale();
            s.x = x;
            t->SetLocalScale(s);
        },
        to, duration);
}

Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Tweens::Punch(
        t, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, punch, duration, vibrato,
        elasticity);
}

Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    Transform* t = &transform;
    return Tweens::Shake(
        t, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, duration, strength,
        vibrato, randomness, snapping, fadeOut);
}

}  // namespace nf::TransformTweens
