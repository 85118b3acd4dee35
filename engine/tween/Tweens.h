#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

// Creating tweens. Every tween reads its value through a getter when it starts (after its delay) and
// writes it through a setter each frame; settings are chained on the returned handle:
//
//   Tweens::To(light, [light] { return light->intensity; },
//              [light](float v) { light->intensity = v; }, 0.5f, 0.3f)
//       .SetEase(Ease::InQuad)
//       .OnComplete([] { ... });
//
// Pass the object whose value is tweened as `target` (a component or game object): the tween then runs
// in that object's world and is killed silently, without its completion callback, once the object is
// destroyed, so the getter and setter may capture it by pointer. A tween of a value no object owns is
// given the world it runs in, and its callables must stay valid on their own. Modules add their
// shortcuts (UI fades, light intensity...) on these functions the way TransformTweens.h does.
//
// Floats, vectors and colours interpolate component-wise (and extrapolate for back and elastic eases);
// quaternions turn the shortest way about one axis. For a null target the handle is empty and an error
// is logged; for a target that is already destroyed it is empty too.
namespace nf::Tweens {

Tween To(World& world, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration);
Tween To(World& world, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
         float duration);
Tween To(World& world, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
         float duration);
Tween To(World& world, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration);
Tween To(World& world, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
         Quaternion endValue, float duration);

Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration);
Tween To(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
         float duration);
Tween To(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
         float duration);
Tween To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration);
Tween To(Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
         Quaternion endValue, float duration);

// Shakes the value around where it was at the start and leaves it exactly there at the end: about
// `vibrato` swings per second of up to `strength`, each direction turned by up to `randomness` degrees
// from the opposite of the last; snapping rounds the values written; fadeOut weakens the swings toward
// the end. The ease (default out-quadratic) shapes every swing.
Tween Shake(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
            float strength, int vibrato = 10, float randomness = 90, bool snapping = false, bool fadeOut = true);
// The same in the plane (anchored positions and other 2D values).
Tween Shake(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
            float strength, int vibrato = 10, float randomness = 90, bool snapping = false, bool fadeOut = true);
// Punches the value towards `punch` and lets it spring back to where it was: about `vibrato`
// swings per second, each back-swing going past the start by up to `elasticity` (0..1) of the punch.
Tween Punch(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
            const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);

// An empty timeline to fill with Append, Join, Insert and callbacks (see TweenSequence), in `world`,
// or dying with `target`.
TweenSequence Sequence(World& world);
TweenSequence Sequence(Object* target);

// Kill or complete every running tween of `target`; return how many there were.
int Kill(const Object* target, bool complete = false);
int Complete(const Object* target);

}  // namespace nf::Tweens
