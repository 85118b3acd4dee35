/*
 * Keeps a source's settings and turns its calls into voices of the world's AudioSystem, which does
 * the actual timing. m_Voice remembers only the voice started by Play, while one-shots are reached
 * solely through calls that address the whole source. Starting a sound needs an enabled source and
 * logs a warning otherwise; stopping, pausing and seeking just skip the system when there is none.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace nf {

NF_REGISTER_COMPONENT(AudioSource)

namespace {
// A non-finite value becomes `lo`, because clamp would pass NaN on unchanged.
float Clamped(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }
}  // namespace

void AudioSource::Fields(FieldVisitor& v) {
    v.Field("clip", m_ClipPath, "AudioClip");
    v.Field("volume", m_Volume);
    v.Field("pitch", m_Pitch);
    v.Field("loop", m_Loop);
    v.Field("mute", m_Mute);
    v.Field("playOnAwake", m_PlayOnAwake);
}

// Fields exposes the members directly, bypassing the setters, so their ranges are enforced here.
void AudioSource::OnLoaded() {
    m_Volume = Clamped(m_Volume, 0, 1);
    m_Pitch = Clamped(m_Pitch, -3, 3);
    if (m_ClipPath.empty()) {
        m_Clip.reset();
        return;
    }
    m_Clip = Resources::Load<AudioClip>(m_ClipPath.path);
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() {
    if (AudioSystem* system = world().GetSystem<AudioSystem>()) system->StopAll(*this);
    // Forgetting the voice and the pause lets a later enable start afresh.
    m_Voice = 0;
    m_Paused = false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    m_Clip = std::move(clip);
    // A clip made in code has an empty path, so the path field is then empty too.
    m_ClipPath.path = m_Clip ? m_Clip->path() : std::string();
}

void AudioSource::SetVolume(float volume) { m_Volume = Clamped(volume, 0, 1); }

void AudioSource::SetPitch(float pitch) { m_Pitch = Clamped(pitch, -3, 3); }

float AudioSource::EffectiveVolume(float volumeScale) const {
    if (m_Mute) return 0;
    // A negative scale counts as 0, but there is no upper limit. Volume 0.8 with scale 0.5 and
    // listener 0.5 gives 0.2.
    return m_Volume * std::max(0.0f, volumeScale) * AudioListener::volume();
}

AudioSystem* AudioSource::System(const char* operation) const {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource.{}: {} is disabled; nothing plays", operation, gameObject().name);
        return nullptr;
    }
    AudioSystem* system = world().GetSystem<AudioSystem>();
    if (!system) Log::Warning("AudioSource.{}: the world has no AudioSystem", operation);
    return system;
}

void AudioSource::Play() {
    if (!m_Clip) return;
    AudioSystem* system = System("Play");
    if (!system) return;
    // Stops only the clip's voice, so running one-shots survive a restart.
    if (m_Voice) system->Stop(m_Voice);
    // The pause belongs to the whole source, so lifting it also resumes one-shots that were paused
    // with the clip.
    if (m_Paused) {
        system->SetPaused(*this, false);
        m_Paused = false;
    }
    m_Voice = system->Start(*this, m_Clip, 1, false, m_Loop);
}

void AudioSource::Stop() {
    if (AudioSystem* system = world().GetSystem<AudioSystem>()) system->StopAll(*this);
    m_Voice = 0;
    m_Paused = false;
}

void AudioSource::Pause() {
    if (m_Paused) return;
    m_Paused = true;
    if (AudioSystem* system = world().GetSystem<AudioSystem>()) system->SetPaused(*this, true);
}

void AudioSource::UnPause() {
    if (!m_Paused) return;
    m_Paused = false;
    if (AudioSystem* system = world().GetSystem<AudioSystem>()) system->SetPaused(*this, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    AudioSystem* system = System("PlayOneShot");
    if (!system) return;
    // The returned voice is not kept, so a one-shot does not affect isPlaying, time or SetTime.
    system->Start(*this, clip, volumeScale, true, false);
}

bool AudioSource::isPlaying() const {
    if (!m_Voice || m_Paused) return false;
    AudioSystem* system = world().GetSystem<AudioSystem>();
    // m_Voice stays set after a clip runs out, hence the question to the system; ids are never
    // reused, so an old one cannot match another sound.
    return system && system->IsActive(m_Voice);
}

float AudioSource::time() const {
    AudioSystem* system = world().GetSystem<AudioSystem>();
    return system && m_Voice ? system->Position(m_Voice) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    // Without a voice the position is dropped, not saved for the next Play.
    if (AudioSystem* system = world().GetSystem<AudioSystem>(); system && m_Voice) system->Seek(m_Voice, seconds);
}

}  // namespace nf
