/*
 * Switches a character's laser on and off and places the character at its display anchor. Starting
 * and both ways of stopping set the hit effect first, then go through SetBeam.
 */
#include "gameplay/CharacterScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace nf {

NF_REGISTER_COMPONENT(CharacterScript)

void CharacterScript::Fields(FieldVisitor& v) {
    v.Field("woodHitFx", woodHitFx);
    v.Field("m_Laser", m_Laser);
    v.Field("displayAnchor", displayAnchor);
    v.Field("m_DisplayRotateSpeed", m_DisplayRotateSpeed);
    v.Field("m_Animator", m_Animator);
    v.Field("laserColor", laserColor);
    v.Field("laserHitBackground", laserHitBackground);
    v.Field("laserRenderer", laserRenderer);
    v.Field("hasCustomLaser", hasCustomLaser);
}

void CharacterScript::ToggleAnimator(bool enable) {
    if (m_Animator) m_Animator->SetEnabled(enable);
}

void CharacterScript::StartLaser() {
    if (woodHitFx) woodHitFx->Play(true);
    SetBeam(true);
}

void CharacterScript::StopLaser() {
    // Asks only for an end to emission; StopLaserAndClear asks for the particles to be cleared
    // too.
    if (woodHitFx) woodHitFx->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    SetBeam(false);
}

void CharacterScript::StopLaserAndClear() {
    if (woodHitFx) woodHitFx->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    SetBeam(false);
}

void CharacterScript::TransformToAnchor() {
    if (!displayAnchor) return;
    // A single copy of position and rotation: the character does not follow the anchor afterwards,
    // and its scale stays.
    transform().SetPosition(displayAnchor->position());
    transform().SetRotation(displayAnchor->rotation());
}

// Keeps beam and animator in step; if either is unset, the other is still switched.
void CharacterScript::SetBeam(bool on) {
    if (m_Laser) m_Laser->SetActive(on);
    ToggleAnimator(on);
}

}  // namespace nf
