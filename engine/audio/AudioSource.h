#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace nf {

class AudioSystem;

// A sound emitter on an object: one clip played with Play (looping or not) plus any number of one-shots.
// Playback is advanced by the world's AudioSystem in real time (the time scale does not slow sounds); a
// non-looping clip stops playing after length / pitch seconds. Disabling the source stops all its sounds.
// Without an AudioSystem in the world nothing plays (a warning is logged).
class AudioSource final : public Component {
    NF_COMPONENT(AudioSource)
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;  // loads the clip named in the template
    void OnEnable() override;  // plays the clip when playOnAwake
    void OnDisable() override;

    const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
    // Takes effect at the next Play; the sound now playing goes on.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return m_Volume; }
    void SetVolume(float volume);  // clamped to 0 … 1; playing sounds follow
    float pitch() const { return m_Pitch; }
    void SetPitch(float pitch);  // clamped to −3 … 3; the playing speed (its sign is ignored)
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }  // read when Play starts the clip
    bool mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }

    // Starts the clip from the beginning (replacing the clip that was playing; one-shots go on).
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Pauses / resumes the clip and the one-shots.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at volume × volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    // The clip started by Play is sounding (false while paused and after a non-looping clip ended).
    bool isPlaying() const;
    bool isPaused() const { return m_Paused; }
    // Seconds into the clip started by Play (0 when none plays).
    float time() const;
    void SetTime(float seconds);

    // Source volume × scale × listener volume, 0 when muted.
    float EffectiveVolume(float volumeScale) const;

private:
    AudioSystem* System(const char* operation) const;

    AssetPath m_ClipPath;
    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnAwake = true;
    bool m_Paused = false;
    VoiceId m_Voice = 0;
};

}  // namespace nf
