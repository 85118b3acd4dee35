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

// The world a target lives in; World::current() for other objects and for none.
World* WorldOf(const Object* target) {
    if (const auto* component = dynamic_cast<const Component*>(target)) return &component->world();
    if (const auto* go = dynamic_cast<const GameObject*>(target)) return &go->world();
    return World::current();
}

template <class Core>
std::shared_ptr<Core> Launch(Object* target, std::shared_ptr<Core> tween) {
    if (target && !target->IsAlive()) return nullptr;
    World* world = WorldOf(target);
    if (!world) {
        Log::Error("Tweens: no world to run a {} in", tween->KindName());
        return nullptr;
    }
    tween->SetTarget(target);
    TweenManager::Of(*world).Add(tween, world->time().frameCount);
    return tween;
}

template <class Getter, class Setter>
bool HasAccessors(const Getter& getter, const Setter& setter) {
    if (getter && setter) return true;
    Log::Error("Tweens: a tween needs both a getter and a setter");
    return false;
}

template <class T>
Tween MakeValue(Object* target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                float duration) {
    if (!HasAccessors(getter, setter)) return Tween();
    return Tween(Launch(target, std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue,
                                                               duration)));
}

Tween MakePath(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               TweenPath path, bool snapping) {
    if (!HasAccessors(getter, setter)) return Tween();
    return Tween(Launch(target, std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(path),
                                                            snapping)));
}

}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return MakeValue<float>(nullptr, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration) {
    return MakeValue<Vector2>(nullptr, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration) {
    return MakeValue<Vector3>(nullptr, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return MakeValue<Color>(nullptr, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration) {
    return MakeValue<Quaternion>(nullptr, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration) {
    return MakeValue<float>(target, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
         float duration) {
    return MakeValue<Vector2>(target, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
         float duration) {
    return MakeValue<Vector3>(target, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration) {
    return MakeValue<Color>(target, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
         Quaternion endValue, float duration) {
    return MakeValue<Quaternion>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween Shake(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
            float strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    return MakePath(target, std::move(getter), std::move(setter),
                    TweenPath::Shake(duration, strength, vibrato, randomness, fadeOut, false), snapping);
}

Tween Shake(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
            float strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    if (!HasAccessors(getter, setter)) return Tween();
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

TweenSequence Sequence(Object* target) { return TweenSequence(Launch(target, std::make_shared<SequenceTween>())); }

int Kill(const Object* target, bool complete) {
    World* world = target ? WorldOf(target) : nullptr;
    auto* manager = world ? world->GetSystem<TweenManager>() : nullptr;
    return manager ? manager->Kill(target, complete) : 0;
}

int Complete(const Object* target) { return Kill(target, true); }

}  // namespace nf::Tweens
