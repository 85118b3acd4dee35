/*
 * Drives one AudioSource, found or added in Awake and held in a Ref that Begin and the fades check
 * before use. Starting a sound goes through Begin, which reads the effect volume at that moment,
 * so a later volume change does not reach a sound already playing. The fades run as sequences, one
 * volume step per frame, and test the source again after each wait because it may be gone by then.
 */
#include "audio/CustomAudioSource.h"

#include "audio/AudioManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace nf {

NF_REGISTER_COMPONENT(CustomAudioSource)

namespace {
float FrameSeconds(const AudioSource& source) { return source.world().time().deltaTime; }
}  // namespace

void CustomAudioSource::Awake() {
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) {
        source = gameObject().AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
    }
    m_AudioSource.Reset(source);
}

float CustomAudioSource::Volume() { return AudioManager::SfxVolume(); }

void CustomAudioSource::Begin(const std::shared_ptr<AudioClip>& audioClip, bool loop) {
    AudioSource* source = m_AudioSource.Get();
    if (!source) return;
    source->SetVolume(Volume());
    source->SetClip(audioClip);
    source->SetLoop(loop);
    source->Play();
}

void CustomAudioSource::BeginAudioOnce(const std::shared_ptr<AudioClip>& audioClip) { Begin(audioClip, false); }

void CustomAudioSource::BeginLoopAudio(const std::shared_ptr<AudioClip>& audioClip) { Begin(audioClip, true); }

void CustomAudioSource::BeginLoopAudio() {
    if (AudioSource* source = m_AudioSource.Get()) Begin(source->clip(), true);
}

void CustomAudioSource::EndAudioLoop(float fadeTime) { StartSequence(FadeOut(m_AudioSource, fadeTime)); }

Sequence CustomAudioSource::FadeOut(Ref<AudioSource> audioSource, float FadeTime) {
    if (!audioSource) co_return;
    const float startVolume = audioSource->volume();
    while (audioSource && audioSource->volume() > 0) {
        // With a start volume of 0.8, a FadeTime of 2 and frames of 0.02 s, each step is 0.008,
        // about 100 frames. A start volume of 0 skips the loop and stops the source at once.
        const float step = FadeTime > 0 ? startVolume * FrameSeconds(*audioSource) / FadeTime : startVolume;
        audioSource->SetVolume(audioSource->volume() - step);
        co_await NextFrame();
    }
    if (!audioSource) co_return;
    // Stopping comes before the volume is restored; otherwise the faded sound could be heard again
    // at full strength.
    audioSource->Stop();
    audioSource->SetVolume(startVolume);
}

Sequence CustomAudioSource::FadeIn(Ref<AudioSource> audioSource, float FadeTime) {
    if (!audioSource) co_return;
    audioSource->SetVolume(0);
    audioSource->Play();
    while (audioSource && audioSource->volume() < 1) {
        const float step = FadeTime > 0 ? 0.2f * FrameSeconds(*audioSource) / FadeTime : 1.0f;
        audioSource->SetVolume(audioSource->volume() + step);
        co_await NextFrame();
    }
    if (audioSource) audioSource->SetVolume(1);
}

}  // namespace nf
