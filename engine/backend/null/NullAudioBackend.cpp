/*
 * Mirrors the backend calls in a map keyed by voice id, where changes to an unknown id are
 * ignored.
 */
#include "engine/backend/null/NullAudioBackend.h"

namespace nf {

void NullAudioBackend::Play(const VoiceStart& voice) {
    // Playing an id again replaces its whole entry and clears paused, so a restarted voice needs
    // SetPaused again.
    m_Voices[voice.id] = {
        voice.clip ? voice.clip->name() : std::string(), voice.volume, voice.pitch, voice.loop, voice.oneShot, false};
}

void NullAudioBackend::Stop(VoiceId id) { m_Voices.erase(id); }

void NullAudioBackend::SetPaused(VoiceId id, bool paused) {
    if (auto it = m_Voices.find(id); it != m_Voices.end()) it->second.paused = paused;
}

void NullAudioBackend::SetVolume(VoiceId id, float volume) {
    if (auto it = m_Voices.find(id); it != m_Voices.end()) it->second.volume = volume;
}

void NullAudioBackend::SetPitch(VoiceId id, float pitch) {
    if (auto it = m_Voices.find(id); it != m_Voices.end()) it->second.pitch = pitch;
}

}  // namespace nf
