#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/StoredKeys.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

// The game's audio: three sources (music, effects, voice), clips loaded by name from three resource
// folders into a cache keyed by the bare name, and the three stored volumes. The effect volume is the
// sound switch and also drives the global listener volume. Volumes are read from the preferences
// lazily and written back only by Save(). One instance lives across screen changes; later copies
// destroy themselves.
class AudioManager : public Behaviour {
    NF_COMPONENT(AudioManager)
public:
    static inline float DefaultBgmVolume = 1;
    static inline float DefaultSfxVolume = 1;
    static inline float DefaultVoiceVolume = 1;
    static inline float DefaultBgmVolumeScale = 0.2f;
    static inline float DefaultSfxVolumeScale = 1;
    static inline float DefaultVoiceVolumeScale = 1;
    // −1: not read from the preferences yet.
    static inline float bgmVolume = -1;
    static inline float sfxVolume = -1;
    static inline float voiceVolume = -1;
    // Factor of the music track now playing (from PlayBgm).
    static inline float bgmVolumeScale = 1;
    static constexpr const char* PREF_SFX_VOLUME = StoredKeys::SfxVolume.name;
    static constexpr const char* PREF_BGM_VOLUME = StoredKeys::BgmVolume.name;
    static constexpr const char* PREF_VOICE_VOLUME = StoredKeys::VoiceVolume.name;

    static inline Ref<AudioManager> instance;

    void Fields(FieldVisitor& v) override;
    void Awake() override;

    // Volumes.
    static float BgmVolume();
    // Also sets the music source's volume.
    static void SetBgmVolume(float value);
    // The first read also applies the volume to the global listener.
    static float SfxVolume();
    // The sound switch: also applies the volume to the global listener.
    static void SetSfxVolume(float value);
    static float VoiceVolume();
    static void SetVoiceVolume(float value);
    // Writes the three volumes (reading unread ones first) and flushes the preferences.
    static void Save();

    // Effects, from the effect folder. A one-shot sounds at v × v with v = SfxVolume × scale (source
    // volume times one-shot scale); otherwise the clip replaces what the effect source plays.
    void PlaySfx(const std::string& audioName, float volumeScale = 1, bool oneShot = true, bool isLoop = false);
    // Once, at SfxVolume × scale, leaving the source's volume as it is.
    void PlaySfx(const std::shared_ptr<AudioClip>& audioClip, float volumeScale = 1);
    // One of them, at random; nothing for an empty list.
    void PlaySfx(const std::vector<std::string>& audioNames, float volumeScale = 1);
    void PlaySfx(const std::vector<std::shared_ptr<AudioClip>>& audioClips, float volumeScale = 1);
    void PlayButtonTapSfx();
    void StopSfx();

    // Voice. Returns the clip's length in seconds (0 without a clip).
    float PlayVoice(const std::shared_ptr<AudioClip>& audioClip, float volumeScale = 1);
    void PlayVoice(const std::string& audioName, float volumeScale = 1, bool playOneShot = true);
    void SetVoicePitch(float pitch);

    // Music (not cached).
    void PlayBgm(const std::string& audioName, float volumeScale = 1);
    // With `clearClip`, also releases the clip asset and clears the source's clip.
    void StopBgm(bool clearClip);
    void SetPauseBgm(bool pause);

    // Clip cache. A missing clip is logged once and cached empty, so later plays of it are silent.
    void CacheClip(const std::string& path, const std::string& audioName);
    void CacheClip(const std::shared_ptr<AudioClip>& clip, const std::string& audioName);
    void CacheSfx(const std::vector<std::string>& audioNames);
    void CacheSfx(const std::string& audioName);
    // Seconds; 0 when the name is not cached.
    float GetLength(const std::string& audioName) const;
    // Forgets a cached name; with `unloadClip` the clip asset is also dropped from the resource cache.
    void ClearCacheClip(const std::string& audioName, bool unloadClip);
    // Forgets every cached name and releases every cached clip asset.
    void ClearCacheClip();

    // Unread volumes, scale 1, no instance.
    static void ResetForTests();

private:
    static float ReadVolume(float& volume, const FloatKey& key, float defaultValue);
    // The volume a sound of `volumeScale` gets on its channel.
    static float SfxLevel(float volumeScale);
    static float VoiceLevel(float volumeScale);
    // Sets the source's volume to `level`, then plays the clip once at that scale or makes it the
    // source's clip and starts it.
    static void PlayAtLevel(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float level, bool oneShot);
    std::shared_ptr<AudioClip> Cached(const std::string& audioName) const;

    std::string m_BgmPath = "Sounds/Bgm";
    std::string m_SfxPath = "Sounds/Sfx";
    std::string m_VoicePath = "Sounds/Voice";
    std::string m_ButtonTapSfx = "sfx_button_tap";
    Ref<AudioSource> m_BgmSource;
    Ref<AudioSource> m_SfxSource;
    Ref<AudioSource> m_VoiceSource;
    std::map<std::string, std::shared_ptr<AudioClip>> m_AudioDict;
};

}  // namespace nf
