/*
 * Plays one clip at a time on its game object. OnLoaded turns asset paths into clips, OnEnable
 * joins the world's AnimationSystem, and Step then moves the playback on. Play and Stop change a
 * serial number, by which a running Step notices that an event has replaced or ended its clip.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace nf {

NF_REGISTER_COMPONENT(Animation)

void Animation::Fields(FieldVisitor& v) {
    v.Field("clip", m_ClipPath, "AnimationClip");
    std::size_t count = m_ClipPaths.size();
    v.List(
        "clips", count, [this](std::size_t n) { m_ClipPaths.resize(n); },
        [this](FieldVisitor& element, std::size_t i) { element.Field("", m_ClipPaths[i], "AnimationClip"); });
    v.Field("playAutomatically", playAutomatically);
    v.Field("wrapMode", wrapMode);
}

void Animation::OnLoaded() {
    // Emptied first so loading again does not keep old clips; a path that fails to load is
    // skipped.
    m_Clips.clear();
    for (const AssetPath& path : m_ClipPaths)
        if (auto loaded = Resources::Load<AnimationClip>(path.path)) AddClip(loaded);
    m_Clip.reset();
    if (!m_ClipPath.empty()) SetClip(Resources::Load<AnimationClip>(m_ClipPath.path));
}

void Animation::OnEnable() {
    AnimationSystem::Of(world()).Add(*this);
    // Disabling leaves m_Playing set, so a clip interrupted that way goes on instead of
    // restarting.
    if (playAutomatically && m_Clip && !m_Playing) Play();
}

void Animation::OnDisable() {
    if (AnimationSystem* system = world().GetSystem<AnimationSystem>()) system->Remove(*this);
}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    m_Clip = std::move(clip);
    // A listed clip of the same name stays, and Play() finds its clip by name, so that listed one
    // is played.
    if (m_Clip && !GetClip(m_Clip->name())) AddClip(m_Clip);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
    if (!clip) return;
    const std::string key = name.empty() ? clip->name() : name;
    for (auto& entry : m_Clips)
        if (entry.first == key) {
            entry.second = std::move(clip);
            return;
        }
    m_Clips.emplace_back(key, std::move(clip));
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    for (const auto& entry : m_Clips)
        if (entry.first == name) return entry.second;
    return nullptr;
}

bool Animation::Play() {
    if (!m_Clip) {
        Log::Warning("Animation.Play: {} has no default clip", gameObject().name);
        return false;
    }
    return Play(m_Clip->name());
}

bool Animation::Play(const std::string& name) {
    auto clip = GetClip(name);
    if (!clip) {
        Log::Warning("Animation.Play: {} has no clip \"{}\"", gameObject().name, name);
        return false;
    }
    ++m_PlaySerial;
    m_Playing = std::make_shared<ClipPlayback>(clip, gameObject(), wrapMode);
    m_PlayingName = name;
    // Sampled now so the first pose does not wait for the next Step.
    m_Playing->Sample();
    return true;
}

void Animation::Stop() {
    ++m_PlaySerial;
    m_Playing.reset();
    m_PlayingName.clear();
}

void Animation::Step(float seconds) {
    std::shared_ptr<ClipPlayback> playing = m_Playing;
    if (!playing) return;
    const unsigned long long serial = m_PlaySerial;
    // The serial also catches an event that restarts the same clip, which a comparison of names
    // would miss.
    playing->Advance(seconds, [this, serial] { return m_PlaySerial == serial && isActiveAndEnabled(); });
    // If an event called Play, the serial went from 4 to 5, say, and the old playback's end must
    // not stop the new one.
    if (m_PlaySerial == serial && playing->finished()) Stop();
}

}  // namespace nf
