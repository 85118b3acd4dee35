/*
 * Plays each voice as a mixer chunk that points into samples already converted to the device's
 * format. Play fetches or builds those samples through Converted, claims a channel and records the
 * voice; the other calls find that record by id. Because the mixer reuses channels, a voice still
 * owns its channel only while the channel's chunk is its own. Position is not read from the mixer
 * but computed from a start time and a tick mark, which pausing and pitch changes rely on.
 */
#include "engine/backend/sdl_gl/SdlMixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace nf {

namespace {
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
constexpr float kPitchSteps = 100;  // converted copies are kept per 0.01 of pitch

// Clamps to 0..1 and scales to the mixer's whole-number range, so 0.5 becomes 64 of 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio: SDL audio cannot start: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("audio: no usable sound device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have been opened with other values than requested, and conversion has to
    // target the actual ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(frequency, format, channels));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(int frequency, uint16_t format, int channels)
    : m_Frequency(frequency), m_Format(format), m_Channels(channels), m_MixerChannels(kInitialChannels) {
    Mix_AllocateChannels(m_MixerChannels);
}

// Channels are halted before the voices go, since the mixer reads from chunks and samples the
// voices own. The device is closed after that.
SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_HaltChannel(-1);
    m_Voices.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the clip's samples in device format at the given pitch, or null if conversion fails. At
// pitch 1.5 a 44100 Hz clip is declared as 66150 Hz, so on a 44100 Hz device it shrinks to two
// thirds of its length.
std::shared_ptr<const SdlMixerAudioBackend::Samples> SdlMixerAudioBackend::Converted(
    const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // The sign is dropped, so a negative pitch plays forwards. Pitch 1.234 shares key 123 with its
    // neighbours, and the minimum of 1 keeps a pitch of zero from giving a zero rate.
    const int pitchKey = std::max(1, static_cast<int>(std::lround(std::abs(pitch) * kPitchSteps)));
    auto key = std::make_pair(clip.get(), pitchKey);
    if (auto it = m_Cache.find(key); it != m_Cache.end()) {
        if (it->second.clip.lock() == clip) return it->second.samples;
        m_Cache.erase(it);  // another clip now lives at that address
    }
    // Dropping entries of destroyed clips does not disturb playback, because each voice shares
    // ownership of its samples.
    std::erase_if(m_Cache, [](const auto& entry) { return entry.second.clip.expired(); });

    // A higher pitch plays the same samples faster: the same as a source rate scaled by the pitch.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->sampleRate() * (pitchKey / kPitchSteps))));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), sourceRate, m_Format,
                          static_cast<Uint8>(m_Channels), m_Frequency) < 0) {
        Log::Error("audio: cannot convert clip {}: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    const auto bytes = clip->samples().size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must have room for the largest intermediate size; it is
    // trimmed to the real length afterwards.
    auto out = std::make_shared<Samples>(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(out->data(), clip->samples().data(), bytes);
    cvt.buf = out->data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("audio: cannot convert clip {}: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    out->resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    m_Cache[key] = CacheEntry{clip, out};
    return out;
}

// Doubles the channel count from 32 up to 256 while none is free, and returns -1 once the limit is
// reached and all are busy.
int SdlMixerAudioBackend::PlayOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    while (channel < 0 && m_MixerChannels < kMaxChannels) {
        m_MixerChannels = std::min(kMaxChannels, m_MixerChannels * 2);
        Mix_AllocateChannels(m_MixerChannels);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

void SdlMixerAudioBackend::Play(const VoiceStart& voice) {
    if (!voice.clip || voice.clip->samples().empty()) return;
    // Starting an id that is already in use replaces the old voice.
    Halt(voice.id);
    std::shared_ptr<const Samples> samples = Converted(voice.clip, voice.pitch);
    if (!samples || samples->empty()) return;

    // Start part way in: skip whole device frames.
    const int frameBytes = SDL_AUDIO_BITSIZE(m_Format) / 8 * m_Channels;
    // The start time is in clip seconds, but the converted buffer is already compressed by the
    // pitch: 3 seconds at pitch 1.5 lie 2 seconds into it.
    const double seconds = std::max(0.0f, voice.startTime) / std::max(0.01f, std::abs(voice.pitch));
    // Cutting to a whole frame before multiplying keeps samples and channels aligned; 16-bit
    // stereo uses 4 bytes per frame.
    std::size_t offset = static_cast<std::size_t>(seconds * m_Frequency) * static_cast<std::size_t>(frameBytes);
    if (offset >= samples->size()) {
        if (!voice.loop) return;
        offset = 0;
    }
    Playing p;
    p.samples = samples;
    p.chunk = std::make_unique<Mix_Chunk>();
    p.chunk->allocated = 0;  // the bytes belong to the cache
    p.chunk->abuf = const_cast<Uint8*>(samples->data() + offset);
    p.chunk->alen = static_cast<Uint32>(samples->size() - offset);
    p.chunk->volume = MIX_MAX_VOLUME;
    p.channel = PlayOnFreeChannel(p.chunk.get(), voice.loop);
    if (p.channel < 0) {
        Log::Warning("audio: every mixer channel is busy, {} is not heard", voice.clip->name());
        return;
    }
    Mix_Volume(p.channel, MixerVolume(voice.volume));
    p.start = voice;
    p.markTicks = SDL_GetTicks64();
    // The mixer holds the chunk's address, which survives this move because the chunk is allocated
    // separately.
    m_Voices[voice.id] = std::move(p);
}

// Adds the running time scaled by pitch to the stored start: 2 seconds plus 3000 ticks at pitch
// 1.5 gives 6.5. While paused the stored value is the position, and loops wrap at the clip's
// length.
float SdlMixerAudioBackend::ClipPosition(const Playing& p) {
    float position = p.start.startTime;
    if (!p.paused) position += static_cast<float>(SDL_GetTicks64() - p.markTicks) / 1000.0f * std::abs(p.start.pitch);
    const float length = p.start.clip->length();
    if (p.start.loop && length > 0) position = std::fmod(position, length);
    return position;
}

// Gives null for an unknown id or when another voice's chunk has taken the channel, so callers
// never change a stranger's channel.
SdlMixerAudioBackend::Playing* SdlMixerAudioBackend::Live(VoiceId id) {
    auto it = m_Voices.find(id);
    if (it == m_Voices.end() || Mix_GetChunk(it->second.channel) != it->second.chunk.get()) return nullptr;
    return &it->second;
}

void SdlMixerAudioBackend::Halt(VoiceId id) {
    auto it = m_Voices.find(id);
    if (it == m_Voices.end()) return;
    // A voice that ended by itself may have handed its channel to another voice since.
    if (Mix_GetChunk(it->second.channel) == it->second.chunk.get()) Mix_HaltChannel(it->second.channel);
    m_Voices.erase(it);
}

void SdlMixerAudioBackend::Stop(VoiceId id) { Halt(id); }

void SdlMixerAudioBackend::SetPaused(VoiceId id, bool paused) {
    Playing* p = Live(id);
    if (!p || p->paused == paused) return;
    // The position must be taken before the paused flag and the tick mark change, as it is
    // computed from both.
    p->start.startTime = ClipPosition(*p);
    p->markTicks = SDL_GetTicks64();
    p->paused = paused;
    if (paused)
        Mix_Pause(p->channel);
    else
        Mix_Resume(p->channel);
}

void SdlMixerAudioBackend::SetVolume(VoiceId id, float volume) {
    Playing* p = Live(id);
    if (!p) return;
    p->start.volume = volume;
    Mix_Volume(p->channel, MixerVolume(volume));
}

void SdlMixerAudioBackend::SetPitch(VoiceId id, float pitch) {
    Playing* p = Live(id);
    // A change smaller than one 0.01 step is ignored rather than restarting the voice.
    if (!p || std::abs(p->start.pitch - pitch) < 1.0f / kPitchSteps) return;
    // Copied, along with the paused flag, because Play erases the record p points to. If the
    // restart fails, the later SetPaused finds no voice and does nothing.
    VoiceStart restart = p->start;
    restart.startTime = ClipPosition(*p);
    restart.pitch = pitch;
    const bool paused = p->paused;
    Play(restart);
    if (paused) SetPaused(id, true);
}

}  // namespace nf
