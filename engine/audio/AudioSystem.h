#pragma once
// engine/audio: clips, sources, the listener and the per-world audio system that hands voices to the
// backend a front end installs. Uses engine/core.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace nf {

class AudioSource;

// One sound started, as the driver's state dump and tests see it.
struct AudioPlayRecord {
    std::string clip;  // clip name
    float volume = 1;  // effective volume when it started
    bool oneShot = false;
    bool loop = false;
};

// Plays the world's audio sources: keeps every voice's position (in real seconds × pitch), ends
// non-looping voices when their clip is over, wraps looping ones, and keeps the backend told of starts,
// stops, pauses and volume or pitch changes (source volume, mute, listener volume). Stepped after every
// script of the frame (FramePhase::Destruction), so a sound started in frame N counts that frame's time.
class AudioSystem final : public WorldSystem {
public:
    // Null backend: voices are timed and recorded but nothing is heard.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;

    void Step(FramePhase phase) override;
    void OnObjectRemoved(Object& object) override;
    // Moves every voice on by `realSeconds`.
    void Advance(float realSeconds);

    // Used by AudioSource.
    VoiceId Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale, bool oneShot, bool loop);
    void Stop(VoiceId id);
    void StopAll(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsActive(VoiceId id) const;   // started and not yet ended or stopped
    float Position(VoiceId id) const;  // seconds into its clip; 0 when not active
    void Seek(VoiceId id, float seconds);
    std::size_t activeVoiceCount() const { return m_Voices.size(); }

    // Every start since the last call (at most kPlayHistory are kept), oldest first.
    std::vector<AudioPlayRecord> TakePlays();
    const std::deque<AudioPlayRecord>& plays() const { return m_Plays; }
    static constexpr std::size_t kPlayHistory = 512;

    AudioBackend* backend() const { return m_Backend.get(); }

private:
    struct Voice {
        VoiceId id;
        Ref<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        bool oneShot;
        bool loop;
        bool paused;
        float position;
        float sentVolume;
        float sentPitch;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void Remove(std::size_t index);
    void SyncBackend(Voice& v);

    std::unique_ptr<AudioBackend> m_Backend;
    std::vector<Voice> m_Voices;
    std::deque<AudioPlayRecord> m_Plays;
    VoiceId m_NextId = 1;
};

}  // namespace nf
