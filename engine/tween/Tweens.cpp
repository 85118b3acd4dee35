/*
 * Creates tweens and hands them to the manager of a world. The To functions go through MakeValue,
 * while shakes and punches build a TweenPath first and go through MakePath; both refuse missing
 * accessors. These and the sequences end in Launch, which finds the world, sets the target and
 * adds the tween. A refused creation gives an empty handle, on which chained settings do nothing.
 * Kill goes from the target to its world and that world's manager.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace nf::Tweens {

namespace {

// The world a target lives in; null for no target.
World* WorldOf(const Object* target) {
    // A dynamic_cast of null gives null, so a null target falls through both tests, as does an
    // object that is neither a component nor a game object. Launch reports both cases as an error
    // when it has no world either.
    if (const auto* component = dynamic_cast<const Component*>(target)) return &component->world();
    if (const auto* go = dynamic_cast<const GameObject*>(target)) return &go->world();
    return nullptr;
}

// Runs `tween` in `world`, or in the target's world when no world is given; null when the target is
// gone or there is neither.
template <class Core>
std::shared_ptr<Core> Launch(World* world, Object* target, std::shared_ptr<Core> tween) {
    // Tested before the target is asked for its world. This refusal logs nothing, unlike the one
    // below. The target is dereferenced here, so its memory must still exist even if the object
    // counts as destroyed.
    if (target && !target->IsAlive()) return nullptr;
    if (!world) world = WorldOf(target);
    if (!world) {
        Log::Error("Tweens: a {} needs a target or a world to run in", tween->KindName());
        return nullptr;
    }
    // Set before the tween joins the manager, so that OnObjectRemoved can match it from the start.
    tween->SetTarget(target);
    // Of adds the manager if the world has none yet. The pointer is copied, so the manager and the
    // returned handle share the tween.
    TweenManager::Of(*world).Add(tween, world->time().frameCount);
    return tween;
}

// Calling an empty std::function throws, and the getter is not called before the tween starts.
// Testing at creation reports the mistake where it was made.
template <class Getter, class Setter>
bool HasAccessors(const Getter& getter, const Setter& setter) {
    if (getter && setter) return true;
    Log::Error("Tweens: a tween needs both a getter and a setter");
    return false;
}

// Callers give a world or a target and pass null for the other. A tween made with a world has no
// target, so killing by target can't find it and no object's removal ends it.
template <class T>
Tween MakeValue(World* world, Object* target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                float duration) {
    if (!HasAccessors(getter, setter)) return Tween();
    return Tween(Launch(world, target,
                        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration)));
}

// Takes no world, so a path tween can run only in the world of its target.
Tween MakePath(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               TweenPath path, bool snapping) {
    if (!HasAccessors(getter, setter)) return Tween();
    return Tween(Launch(nullptr, target,
                        std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(path), snapping)));
}

}  // namespace

// Nothing is read yet, here or in the other overloads: ValueTween calls the getter at its start.
// If the value moves from 0 to 0.2 during the delay, a tween to 0.5 runs from 0.2 to 0.5.
Tween To(World& world, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration) {
    return MakeValue<float>(&world, nullptr, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(World& world, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
         float duration) {
    return MakeValue<Vector2>(&world, nullptr, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(World& world, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
         float duration) {
    return MakeValue<Vector3>(&world, nullptr, std::move(getter), std::move(setter), endValue, duration);
}
// All four channels, alpha included, are interpolated without clamping, so the setter can receive
// values outside the two colours when the ease overshoots.
Tween To(World& world, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration) {
    return MakeValue<Color>(&world, nullptr, std::move(getter), std::move(setter), endValue, duration);
}
// The end rotation counts, not the angle that built it: from identity, an end of 270° about +y has
// a negative w, is negated and becomes a turn of 90° about -y.
Tween To(World& world, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
         Quaternion endValue, float duration) {
    return MakeValue<Quaternion>(&world, nullptr, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration) {
    return MakeValue<float>(nullptr, target, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
         float duration) {
    return MakeValue<Vector2>(nullptr, target, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
         float duration) {
    return MakeValue<Vector3>(nullptr, target, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration) {
    return MakeValue<Color>(nullptr, target, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
         Quaternion endValue, float duration) {
    return MakeValue<Quaternion>(nullptr, target, std::move(getter), std::move(setter), endValue, duration);
}

// The random swings are drawn here, at creation, so the path is already fixed when the tween
// starts. The value it is added to is not read here.
Tween Shake(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
            float strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    return MakePath(target, std::move(getter), std::move(setter),
                    TweenPath::Shake(duration, strength, vibrato, randomness, fadeOut, false), snapping);
}

Tween Shake(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
            float strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    // Must come before the wrapping: the lambdas below make std::functions that are never empty,
    // so the test in MakePath would pass even around an empty getter or setter.
    if (!HasAccessors(getter, setter)) return Tween();
    // The value travels as a Vector3 with z = 0 and loses z again in the setter. The planar flag
    // matters for this: a tilted swing would have part of its x moved into z and dropped there.
    return MakePath(
        target, [getter = std::move(getter)] { return Vector3(getter(), 0); },
        [setter = std::move(setter)](Vector3 v) { setter(Vector2(v)); },
        TweenPath::Shake(duration, strength, vibrato, randomness, fadeOut, true), snapping);
}

Tween Punch(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
            const Vector3& punch, float duration, int vibrato, float elasticity) {
    return MakePath(target, std::move(getter), std::move(setter), TweenPath::Punch(punch, duration, vibrato, elasticity),
                    false);
}

// The empty sequence is already in the manager when it is returned, but its first step comes in
// the next frame, which leaves the current one for filling it.
TweenSequence Sequence(World& world) {
    return TweenSequence(Launch(&world, nullptr, std::make_shared<SequenceTween>()));
}
// The target belongs to the sequence itself, so Kill for that target counts the sequence once and
// passes over the tweens nested in it.
TweenSequence Sequence(Object* target) {
    return TweenSequence(Launch(nullptr, target, std::make_shared<SequenceTween>()));
}

int Kill(const Object* target, bool complete) {
    World* world = WorldOf(target);
    // GetSystem instead of Of, so that a call for a world without a manager adds none and returns
    // 0, as it does for a target without a world.
    auto* manager = world ? world->GetSystem<TweenManager>() : nullptr;
    return manager ? manager->Kill(target, complete) : 0;
}

int Complete(const Object* target) { return Kill(target, true); }

}  // namespace nf::Tweens
