#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

// Plays clips on the audio source of its own object (added when missing) at the game's effect volume,
// once or looping, and fades a loop out or a sound in, one step per frame.
class CustomAudioSource : public Behaviour {
    NF_COMPONENT(CustomAudioSource)
public:
    void Awake() override;

    void BeginAudioOnce(const std::shared_ptr<AudioClip>& audioClip);
    void BeginLoopAudio(const std::shared_ptr<AudioClip>& audioClip);
    // Loops the clip authored on the source.
    void BeginLoopAudio();
    // Fades the source out over fadeTime seconds of game time, then stops it and restores its volume.
    void EndAudioLoop(float fadeTime);

    // Each frame lowers the volume by (volume at the start) × frame time ÷ FadeTime; once it is 0 the
    // next step stops the source and puts the start volume back. A fade time of 0 silences at once.
    static Sequence FadeOut(Ref<AudioSource> audioSource, float FadeTime);
    // Starts the source at volume 0 and raises it by 0.2 × frame time ÷ FadeTime each frame up to
    // exactly 1 (so a full fade-in takes 5 × FadeTime). A fade time of 0 goes to 1 at once.
    static Sequence FadeIn(Ref<AudioSource> audioSource, float FadeTime);

    AudioSource* audioSource() const { return m_AudioSource.Get(); }

private:
    // The effect volume: 1 with sound on, 0 with sound off.
    static float Volume();
    void Begin(const std::shared_ptr<AudioClip>& audioClip, bool loop);

    Ref<AudioSource> m_AudioSource;
};

}  // namespace nf
