#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace nf {

// The headless backend: no sound device, nothing is heard. It keeps the voices it was told about (clip,
// effective volume, pitch, loop, paused) so that a headless run can show what would be sounding now.
// What was started is recorded by the AudioSystem itself (AudioSystem::TakePlays), for every backend.
class NullAudioBackend final : public AudioBackend {
public:
    struct VoiceState {
        std::string clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool oneShot = false;
        bool paused = false;
    };

    void Play(const VoiceStart& voice) override;
    void Stop(VoiceId id) override;
    void SetPaused(VoiceId id, bool paused) override;
    void SetVolume(VoiceId id, float volume) override;
    void SetPitch(VoiceId id, float pitch) override;

    // Voices started and not yet stopped, by id (start order).
    const std::map<VoiceId, VoiceState>& voices() const { return m_Voices; }

private:
    std::map<VoiceId, VoiceState> m_Voices;
};

}  // namespace nf
