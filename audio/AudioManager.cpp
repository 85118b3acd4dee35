/*
 * Plays music, effects and voice, each on its own source, at a level multiplied from the stored
 * volume, a channel factor and the caller's scale. Sounds asked for by name pass through the clip
 * cache: CacheClip fills m_AudioDict, then Cached reads the entry back, which can be null. Music
 * bypasses that cache and is loaded and released as tracks change. The volumes are static, so they
 * can be read and set with no instance, and a change stays in memory until Save.
 */
#include "audio/AudioManager.h"

#include "data/GamePreferences.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"

namespace nf {

NF_REGISTER_COMPONENT(AudioManager)

namespace {

// `folder` and `name` joined by exactly one "/".
std::string JoinPath(const std::string& folder, const std::string& name) {
    // Handled first because back() below needs a non-empty string.
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Music reports a failed load through the resource log; cached clips write their own line instead.
enum class LoadFailure { Logged, Silent };

std::shared_ptr<AudioClip> LoadClip(const std::string& path, LoadFailure failure) {
    return failure == LoadFailure::Logged ? Resources::Load<AudioClip>(path) : Resources::LoadQuiet<AudioClip>(path);
}

// Drops the resource cache's copy of a loaded clip, so its samples go once the last holder lets go.
void ReleaseAsset(const std::shared_ptr<AudioClip>& clip) {
    // Unload finds the asset by its path, so a clip with an empty path is left alone.
    if (clip && !clip->path().empty()) Resources::Unload<AudioClip>(clip->path());
}

}  // namespace

void AudioManager::Fields(FieldVisitor& v) {
    v.Field("m_BgmPath", m_BgmPath);
    v.Field("m_SfxPath", m_SfxPath);
    v.Field("m_VoicePath", m_VoicePath);
    v.Field("m_ButtonTapSfx", m_ButtonTapSfx);
    v.Field("m_BgmSource", m_BgmSource);
    v.Field("m_SfxSource", m_SfxSource);
    v.Field("m_VoiceSource", m_VoiceSource);
}

void AudioManager::Awake() { ClaimPersistentInstance(instance, *this); }

float AudioManager::ReadVolume(float& volume, const FloatKey& key, float defaultValue) {
    // The reference writes the result back into the caller's static, so the preferences are read
    // once; a value set earlier through a setter wins over the stored one.
    if (volume == -1) volume = GamePreferences::Get(key, defaultValue);
    return volume;
}

float AudioManager::BgmVolume() { return ReadVolume(bgmVolume, StoredKeys::BgmVolume, DefaultBgmVolume); }

void AudioManager::SetBgmVolume(float value) {
    // Kept even when there is no music source yet, since PlayBgm applies it later. A value of 0.5
    // at track scale 1 gives the source 0.5 × 0.2 × 1 = 0.1.
    bgmVolume = value;
    if (instance && instance->m_BgmSource)
        instance->m_BgmSource->SetVolume(value * DefaultBgmVolumeScale * bgmVolumeScale);
}

float AudioManager::SfxVolume() {
    // The test must come before ReadVolume, which replaces the -1; testing afterwards would never
    // reach the listener.
    if (sfxVolume == -1) AudioListener::SetVolume(ReadVolume(sfxVolume, StoredKeys::SfxVolume, DefaultSfxVolume));
    return sfxVolume;
}

void AudioManager::SetSfxVolume(float value) {
    sfxVolume = value;
    AudioListener::SetVolume(value);
}

float AudioManager::VoiceVolume() { return ReadVolume(voiceVolume, StoredKeys::VoiceVolume, DefaultVoiceVolume); }

void AudioManager::SetVoiceVolume(float value) { voiceVolume = value; }

void AudioManager::Save() {
    // Going through the getters rather than the fields keeps an unread -1 from being stored as a
    // volume.
    GamePreferences::Set(StoredKeys::BgmVolume, BgmVolume());
    GamePreferences::Set(StoredKeys::SfxVolume, SfxVolume());
    GamePreferences::Set(StoredKeys::VoiceVolume, VoiceVolume());
    GamePreferences::Save();
}

std::shared_ptr<AudioClip> AudioManager::Cached(const std::string& audioName) const {
    auto it = m_AudioDict.find(audioName);
    return it == m_AudioDict.end() ? nullptr : it->second;
}

float AudioManager::SfxLevel(float volumeScale) { return SfxVolume() * DefaultSfxVolumeScale * volumeScale; }

float AudioManager::VoiceLevel(float volumeScale) {
    return VoiceVolume() * DefaultVoiceVolumeScale * volumeScale;
}

void AudioManager::PlayAtLevel(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float level,
                               bool oneShot) {
    // A one-shot gets the level twice, here and as its own scale, so 0.5 is heard at 0.25; a clip
    // set on the source gets it once.
    source.SetVolume(level);
    if (oneShot) {
        source.PlayOneShot(clip, level);
        return;
    }
    source.SetClip(clip);
    source.Play();
}

void AudioManager::PlaySfx(const std::string& audioName, float volumeScale, bool oneShot, bool isLoop) {
    // Must precede the Cached lookup below. It runs before the source check, so the clip is loaded
    // even when nothing can play it.
    CacheClip(m_SfxPath, audioName);
    AudioSource* source = m_SfxSource.Get();
    if (!source) return;
    // A one-shot ignores isLoop and leaves the flag from the last sound that was set on the
    // source.
    if (!oneShot) source->SetLoop(isLoop);
    PlayAtLevel(*source, Cached(audioName), SfxLevel(volumeScale), oneShot);
}

void AudioManager::PlaySfx(const std::shared_ptr<AudioClip>& audioClip, float volumeScale) {
    // The source still has the volume of the last named effect, and that scales this sound too:
    // after one at 0.5, a clip at level 1 is heard at 0.5.
    if (AudioSource* source = m_SfxSource.Get()) source->PlayOneShot(audioClip, SfxLevel(volumeScale));
}

void AudioManager::PlaySfx(const std::vector<std::string>& audioNames, float volumeScale) {
    if (audioNames.empty()) return;
    PlaySfx(audioNames[Random::Range(0, static_cast<int>(audioNames.size()))], volumeScale, true, false);
}

void AudioManager::PlaySfx(const std::vector<std::shared_ptr<AudioClip>>& audioClips, float volumeScale) {
    if (audioClips.empty()) return;
    PlaySfx(audioClips[Random::Range(0, static_cast<int>(audioClips.size()))], volumeScale);
}

void AudioManager::PlayButtonTapSfx() { PlaySfx(m_ButtonTapSfx, 1, true, false); }

void AudioManager::StopSfx() {
    if (m_SfxSource) m_SfxSource->Stop();
}

float AudioManager::PlayVoice(const std::shared_ptr<AudioClip>& audioClip, float volumeScale) {
    AudioSource* source = m_VoiceSource.Get();
    // A missing source also gives 0, so a caller waiting out the returned length does not wait for
    // a line that never started.
    if (!source || !audioClip) return 0;
    PlayAtLevel(*source, audioClip, VoiceLevel(volumeScale), true);
    return audioClip->length();
}

void AudioManager::PlayVoice(const std::string& audioName, float volumeScale, bool playOneShot) {
    CacheClip(m_VoicePath, audioName);
    if (AudioSource* source = m_VoiceSource.Get())
        PlayAtLevel(*source, Cached(audioName), VoiceLevel(volumeScale), playOneShot);
}

void AudioManager::SetVoicePitch(float pitch) {
    if (m_VoiceSource) m_VoiceSource->SetPitch(pitch);
}

void AudioManager::PlayBgm(const std::string& audioName, float volumeScale) {
    // Stored before the source check because SetBgmVolume reuses it for as long as this track is
    // current.
    bgmVolumeScale = volumeScale;
    AudioSource* source = m_BgmSource.Get();
    if (!source) return;
    // Set before the track comparison, so asking for the current track with another scale changes
    // its loudness without restarting it.
    source->SetVolume(BgmVolume() * DefaultBgmVolumeScale * bgmVolumeScale);
    if (const auto& current = source->clip()) {
        if (current->name() == audioName) {
            if (!source->isPlaying()) source->Play();
            return;
        }
        // Do not use current after this call: it may refer to the source's own clip pointer, which
        // StopBgm sets to null.
        StopBgm(true);
    }
    source->SetClip(LoadClip(JoinPath(m_BgmPath, audioName), LoadFailure::Logged));
    source->Play();
}

void AudioManager::StopBgm(bool clearClip) {
    AudioSource* source = m_BgmSource.Get();
    if (!source) return;
    if (source->isPlaying()) source->Stop();
    // A clip left in place lets PlayBgm restart the same track without loading it again.
    if (!clearClip) return;
    // Released before the source's clip is cleared, because the path to unload comes from that
    // clip.
    ReleaseAsset(source->clip());
    source->SetClip(nullptr);
}

void AudioManager::SetPauseBgm(bool pause) {
    AudioSource* source = m_BgmSource.Get();
    if (!source) return;
    if (pause)
        source->Pause();
    else
        source->UnPause();
}

void AudioManager::CacheClip(const std::string& path, const std::string& audioName) {
    // The folder is not part of the key, so effects and voice lines need distinct names; otherwise
    // the first one cached answers for both.
    if (m_AudioDict.contains(audioName)) return;
    const std::string clipPath = JoinPath(path, audioName);
    std::shared_ptr<AudioClip> clip = LoadClip(clipPath, LoadFailure::Silent);
    if (!clip) Log::Error("audioclip not found {}", clipPath);
    // The null entry also satisfies the check at the top, so a missing file is not tried again
    // until its name is cleared.
    m_AudioDict.emplace(audioName, std::move(clip));
}

void AudioManager::CacheClip(const std::shared_ptr<AudioClip>& clip, const std::string& audioName) {
    // An existing entry wins, even a null one from a failed load; clear the name first to replace
    // it.
    m_AudioDict.try_emplace(audioName, clip);
}

void AudioManager::CacheSfx(const std::vector<std::string>& audioNames) {
    for (const std::string& name : audioNames) CacheClip(m_SfxPath, name);
}

void AudioManager::CacheSfx(const std::string& audioName) { CacheClip(m_SfxPath, audioName); }

float AudioManager::GetLength(const std::string& audioName) const {
    std::shared_ptr<AudioClip> clip = Cached(audioName);
    return clip ? clip->length() : 0.0f;
}

void AudioManager::ClearCacheClip(const std::string& audioName, bool unloadClip) {
    auto it = m_AudioDict.find(audioName);
    if (it == m_AudioDict.end()) return;
    // Comes before the erase, which destroys the entry this iterator points to.
    if (unloadClip) ReleaseAsset(it->second);
    m_AudioDict.erase(it);
}

void AudioManager::ClearCacheClip() {
    // Names cached as missing hold null here, which ReleaseAsset skips.
    for (const auto& [name, clip] : m_AudioDict) ReleaseAsset(clip);
    m_AudioDict.clear();
}

void AudioManager::ResetForTests() {
    bgmVolume = sfxVolume = voiceVolume = -1;
    bgmVolumeScale = 1;
    instance.Reset();
    // Set directly, since SetSfxVolume would also overwrite the -1 and the stored volume would
    // then not be read.
    AudioListener::SetVolume(1);
}

}  // namespace nf
