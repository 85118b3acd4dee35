#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace nf {

// Identifies one playing sound (a source's clip or one of its one-shots). Never reused; 0 is "none".
using VoiceId = uint64_t;

// A sound to start. `volume` is already the effective one: source volume × one-shot scale × listener volume
// (0 when the source is muted).
struct VoiceStart {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    float startTime = 0;  // seconds into the clip
};

// Where voices become sound: SDL_mixer on the desktop, nothing headless. The AudioSystem owns the timing (a
// voice ends when the AudioSystem says so) and tells the backend every change; a backend never calls back.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const VoiceStart& voice) = 0;
    virtual void Stop(VoiceId id) = 0;
    virtual void SetPaused(VoiceId id, bool paused) = 0;
    virtual void SetVolume(VoiceId id, float volume) = 0;
    virtual void SetPitch(VoiceId id, float pitch) = 0;
};

}  // namespace nf
