/*
 * Loads the shake sound once in Awake, so the animation event only has to play it, and ends the
 * shaking at the first paint hit.
 */
#include "collection/PaintCanScript.h"

#include "audio/AudioManager.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace nf {

NF_REGISTER_COMPONENT(PaintCanScript)
NF_ANIMATION_EVENT(PaintCanScript, PlayShakeSound)

void PaintCanScript::Fields(FieldVisitor& v) {
    v.Field("shakeSound", shakeSound, "AudioClip");
    v.Field("m_Anim", m_Anim);
    v.Field("isShaking", isShaking);
}

void PaintCanScript::Awake() {
    // With no path the clip stays null and PlayShakeSound only logs.
    if (!shakeSound.empty()) m_ShakeClip = Resources::Load<AudioClip>(shakeSound.path);
}

void PaintCanScript::PlayShakeSound() {
    Log::Info("play sound");
    if (AudioManager* audio = AudioManager::instance.Get(); audio && m_ShakeClip) audio->PlaySfx(m_ShakeClip, 1);
}

void PaintCanScript::OnPaintCanBegin() {
    // Later hits return here without touching the animator again.
    if (!isShaking) return;
    if (m_Anim) m_Anim->SetBool(kShakeParam, false);
    isShaking = false;
}

}  // namespace nf
