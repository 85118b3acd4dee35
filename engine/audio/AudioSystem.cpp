/*
 * Keeps a list of playing voices and times them itself, passing each change on to a backend that
 * may be absent. Start appends a voice with a fresh id, and Advance then walks the list, sends
 * changed volume and pitch through SyncBackend and moves the positions. Voices that end, are
 * stopped or lose their source leave through Remove, which silences the backend before erasing the
 * entry. An id whose voice has gone is simply not found, so calls made with it do nothing.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace nf {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : m_Backend(std::move(backend)) {}

AudioSystem::~AudioSystem() {
    if (m_Backend)
        for (const Voice& v : m_Voices) m_Backend->Stop(v.id);
}

void AudioSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Destruction) return;
    // Unscaled time is used, so the world's time scale does not change how fast voices progress.
    if (const World* world = ownerWorld()) Advance(world->time().unscaledDeltaTime);
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
    for (Voice& v : m_Voices)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    for (const Voice& v : m_Voices)
        if (v.id == id) return &v;
    return nullptr;
}

void AudioSystem::Remove(std::size_t index) {
    if (m_Backend) m_Backend->Stop(m_Voices[index].id);
    m_Voices.erase(m_Voices.begin() + static_cast<std::ptrdiff_t>(index));
}

VoiceId AudioSystem::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale, bool oneShot,
                           bool loop) {
    // The values follow the field order of Voice. A one-shot is never looped, whatever the caller
    // passed, and a source that is already paused gives a voice that starts paused.
    Voice v{m_NextId++,
            Ref<AudioSource>(&source),
            std::move(clip),
            volumeScale,
            oneShot,
            loop && !oneShot,
            source.isPaused(),
            0,
            source.EffectiveVolume(volumeScale),
            std::fabs(source.pitch())};
    // The clip must not be null, as its name is read here. This happens before v is moved into the
    // list.
    m_Plays.push_back({v.clip->name(), v.sentVolume, oneShot, v.loop});
    if (m_Plays.size() > kPlayHistory) m_Plays.pop_front();
    if (m_Backend) {
        m_Backend->Play({v.id, v.clip, v.sentVolume, v.sentPitch, v.loop, oneShot, 0});
        if (v.paused) m_Backend->SetPaused(v.id, true);
    }
    m_Voices.push_back(std::move(v));
    return m_Voices.back().id;
}

void AudioSystem::Stop(VoiceId id) {
    for (std::size_t i = 0; i < m_Voices.size(); ++i)
        if (m_Voices[i].id == id) return Remove(i);
}

void AudioSystem::StopAll(const AudioSource& source) {
    // Walking backwards means an erase only shifts entries that were already visited.
    for (std::size_t i = m_Voices.size(); i-- > 0;)
        if (m_Voices[i].source.Get() == &source) Remove(i);
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& v : m_Voices) {
        if (v.source.Get() != &source || v.paused == paused) continue;
        v.paused = paused;
        if (m_Backend) m_Backend->SetPaused(v.id, paused);
    }
}

bool AudioSystem::IsActive(VoiceId id) const { return Find(id) != nullptr; }

float AudioSystem::Position(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->position : 0.0f;
}

void AudioSystem::Seek(VoiceId id, float seconds) {
    Voice* v = Find(id);
    if (!v || !std::isfinite(seconds)) return;
    float length = v->clip->length();
    // The clamp keeps the position within the clip: on a 3 second clip, 5 becomes 3 and -1 becomes
    // 0.
    v->position = std::clamp(seconds, 0.0f, length);
    if (m_Backend) {
        // Backends restart a voice at a new position.
        m_Backend->Stop(v->id);
        m_Backend->Play({v->id, v->clip, v->sentVolume, v->sentPitch, v->loop, v->oneShot, v->position});
        // The restarted voice would otherwise sound although its source is paused.
        if (v->paused) m_Backend->SetPaused(v->id, true);
    }
}

// The source must still exist, which Advance checks first. Comparing with the last sent values
// avoids repeating unchanged ones to the backend.
void AudioSystem::SyncBackend(Voice& v) {
    AudioSource* source = v.source.Get();
    float volume = source->EffectiveVolume(v.volumeScale);
    float pitch = std::fabs(source->pitch());
    if (volume != v.sentVolume) {
        v.sentVolume = volume;
        if (m_Backend) m_Backend->SetVolume(v.id, volume);
    }
    if (pitch != v.sentPitch) {
        v.sentPitch = pitch;
        if (m_Backend) m_Backend->SetPitch(v.id, pitch);
    }
}

void AudioSystem::Advance(float realSeconds) {
    for (std::size_t i = m_Voices.size(); i-- > 0;) {
        Voice& v = m_Voices[i];
        if (!v.source) {
            Remove(i);
            continue;
        }
        SyncBackend(v);
        if (v.paused) continue;
        float length = v.clip->length();
        // At pitch 2, a step of 0.5 seconds moves the position by 1 second of clip.
        v.position += realSeconds * v.sentPitch;
        if (v.position < length) continue;
        // A 2 second loop at 2.3 wraps to 0.3, keeping the overshoot. A looping clip of zero
        // length is removed instead, since fmod by zero gives NaN.
        if (v.loop && length > 0)
            v.position = std::fmod(v.position, length);
        else
            Remove(i);
    }
}

void AudioSystem::OnObjectRemoved(Object& object) {
    auto* source = dynamic_cast<AudioSource*>(&object);
    if (source) StopAll(*source);
}

std::vector<AudioPlayRecord> AudioSystem::TakePlays() {
    std::vector<AudioPlayRecord> out(m_Plays.begin(), m_Plays.end());
    m_Plays.clear();
    return out;
}

}  // namespace nf
