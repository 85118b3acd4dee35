#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace nf {

class Animator;
class GameObject;
class LineRenderer;
class ParticleSystem;
class Transform;

// The root of a laser character template: switches the beam, the hit sparks and the animation on and
// off, and poses the model at its display anchor when shown as a showcase.
class CharacterScript final : public Component {
    NF_COMPONENT(CharacterScript)
public:
    void Fields(FieldVisitor& v) override;

    void ToggleAnimator(bool enable);
    // Sparks (with their child systems), beam and animation on.
    void StartLaser();
    // Sparks stop emitting (those already out fade naturally); beam and animation off.
    void StopLaser();
    // Sparks stop and every particle is removed at once; beam and animation off.
    void StopLaserAndClear();
    // World position and rotation of displayAnchor.
    void TransformToAnchor();

    Ref<ParticleSystem> woodHitFx;
    Ref<GameObject> m_Laser;
    Ref<Transform> displayAnchor;
    float m_DisplayRotateSpeed = 2;
    Ref<Animator> m_Animator;
    // Describe the template; nothing reads them.
    Color laserColor = Color::White();
    Ref<ParticleSystem> laserHitBackground;
    Ref<LineRenderer> laserRenderer;
    bool hasCustomLaser = false;

private:
    void SetBeam(bool on);
};

}  // namespace nf
