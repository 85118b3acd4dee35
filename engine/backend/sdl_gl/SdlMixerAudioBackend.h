#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace nf {

// Voices played through SDL_mixer: every clip is converted once to the device's format (and rate, with
// pitch applied as a rate change when a voice starts) and played on a mixer channel at the voice's
// effective volume. Effects, music and voice sources all come through here as voices.
class SdlMixerAudioBackend final : public AudioBackend {
public:
    // Opens the sound device; null with `error` set when there is no usable one.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error);
    ~SdlMixerAudioBackend() override;

    void Play(const VoiceStart& voice) override;
    void Stop(VoiceId id) override;
    void SetPaused(VoiceId id, bool paused) override;
    void SetVolume(VoiceId id, float volume) override;
    // SDL_mixer has no live resampling: the voice restarts where it is, converted at the new pitch.
    void SetPitch(VoiceId id, float pitch) override;

    std::size_t playingCount() const { return m_Voices.size(); }

private:
    SdlMixerAudioBackend(int frequency, uint16_t format, int channels);
    using Samples = std::vector<uint8_t>;
    std::shared_ptr<const Samples> Converted(const std::shared_ptr<const AudioClip>& clip, float pitch);
    int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop);
    void Halt(VoiceId id);

    struct Playing {
        int channel = -1;
        std::unique_ptr<Mix_Chunk> chunk;
        std::shared_ptr<const Samples> samples;
        VoiceStart start;          // as last started (startTime: clip seconds at markTicks)
        uint64_t markTicks = 0;    // SDL ticks when start.startTime was the position
        bool paused = false;
    };
    // Seconds into the clip now.
    static float ClipPosition(const Playing& p);
    Playing* Live(VoiceId id);
    struct CacheEntry {
        std::weak_ptr<const AudioClip> clip;
        std::shared_ptr<const Samples> samples;
    };
    int m_Frequency;
    uint16_t m_Format;
    int m_Channels;
    int m_MixerChannels;
    std::unordered_map<VoiceId, Playing> m_Voices;
    std::map<std::pair<const AudioClip*, int>, CacheEntry> m_Cache;
};

}  // namespace nf
