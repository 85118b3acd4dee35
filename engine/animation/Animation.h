#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/core/Component.h"

namespace nf {

// The legacy animation player: a list of clips by name, one of them playing at a time, advanced in game
// time by the AnimationSystem. Play restarts the clip from its beginning. A clip that plays Once holds its
// last pose and stops; Loop, PingPong and ClampForever keep playing until Stop.
class Animation final : public Component {
    NF_COMPONENT(Animation)
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;
    void OnEnable() override;  // starts the default clip when playAutomatically
    void OnDisable() override;

    // The clip's own wrap mode is used while this is Default.
    WrapMode wrapMode = WrapMode::Default;
    bool playAutomatically = true;

    // The default clip (added to the list when missing).
    const std::shared_ptr<AnimationClip>& clip() const { return m_Clip; }
    void SetClip(std::shared_ptr<AnimationClip> clip);
    // Adds or replaces a clip under `name` (its own name when empty).
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name = "");
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    std::size_t clipCount() const { return m_Clips.size(); }

    // False (with a warning) when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    bool isPlaying() const { return m_Playing != nullptr; }
    bool IsPlaying(const std::string& name) const { return m_Playing && m_PlayingName == name; }
    // Play time of the playing clip in seconds (0 when none plays).
    double time() const { return m_Playing ? m_Playing->time() : 0; }

    // Moves the playing clip on (AnimationSystem).
    void Step(float seconds);

private:
    AssetPath m_ClipPath;
    std::vector<AssetPath> m_ClipPaths;
    std::shared_ptr<AnimationClip> m_Clip;
    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> m_Clips;
    // Shared so that an event stopping or replacing the clip does not free the playback it runs in.
    std::shared_ptr<ClipPlayback> m_Playing;
    std::string m_PlayingName;
    unsigned long long m_PlaySerial = 0;
};

}  // namespace nf
