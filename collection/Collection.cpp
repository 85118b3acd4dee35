/*
 * Starts a toy model's finale and carries out the animation events that it sends back.
 * ToggleAnimator fires the trigger, the events then pick effects and sounds by array index, and
 * OnAnimationEnd informs the subscribers and clears isAnimating. Sounds are stored as paths:
 * Fields visits the path list, and OnLoaded must follow a load to turn it into the clips that
 * playback uses.
 */
#include "collection/Collection.h"

#include "audio/CustomAudioSource.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/CameraScript.h"

namespace nf {

NF_REGISTER_COMPONENT(Collection)
NF_ANIMATION_EVENT(Collection, OnAnimationEnd)
NF_ANIMATION_EVENT(Collection, PlayEffect)
NF_ANIMATION_EVENT(Collection, StopEffect)
NF_ANIMATION_EVENT(Collection, PlaySound)
NF_ANIMATION_EVENT(Collection, LoopAudio)
NF_ANIMATION_EVENT(Collection, DoNothing)
NF_ANIMATION_EVENT(Collection, ShakeCamera)

void Collection::CallbackOnAnimEnd::Subscribe(const Object& subscriber, std::function<void()> handler) {
    // Removing the old entry first keeps one handler per subscriber; subscribing again also moves
    // it to the end of the call order.
    Unsubscribe(subscriber);
    m_Entries.push_back({&subscriber, subscriber.LivenessToken(), std::move(handler)});
}

void Collection::CallbackOnAnimEnd::Unsubscribe(const Object& subscriber) {
    // Entries of destroyed subscribers go too, because a new object could later get the same
    // address and be taken for the old one.
    std::erase_if(m_Entries, [&](const Entry& e) { return e.subscriber == &subscriber || e.alive.expired(); });
}

std::size_t Collection::CallbackOnAnimEnd::subscriberCount() const {
    std::size_t n = 0;
    for (const Entry& e : m_Entries) n += e.alive.expired() ? 0 : 1;
    return n;
}

void Collection::CallbackOnAnimEnd::Invoke() {
    std::erase_if(m_Entries, [](const Entry& e) { return e.alive.expired(); });
    // Handlers may subscribe or unsubscribe while they run, which would invalidate a loop over
    // m_Entries itself. A handler added during the call first runs at the next Invoke, and one
    // removed during it still runs this time. The token is tested again because an earlier handler
    // may destroy a later subscriber.
    const std::vector<Entry> snapshot = m_Entries;
    for (const Entry& e : snapshot)
        if (!e.alive.expired()) e.handler();
}

void Collection::Fields(FieldVisitor& v) {
    v.Field("SolidParts", SolidParts);
    v.Field("TransparentParts", TransparentParts);
    v.Field("effects", effects);
    // Clips that are already loaded decide the paths, so clips set from code are written out as
    // well. A null clip becomes an empty path and keeps its slot.
    if (!audioClips.empty()) {
        m_AudioClipPaths.clear();
        for (const auto& clip : audioClips) m_AudioClipPaths.push_back({clip ? clip->path() : ""});
    }
    std::size_t clips = m_AudioClipPaths.size();
    v.List("audioClips", clips, [&](std::size_t n) { m_AudioClipPaths.resize(n); },
           [&](FieldVisitor& e, std::size_t i) { e.Field("", m_AudioClipPaths[i], "AudioClip"); });
    v.Field("m_Animator", m_Animator);
    v.Field("SidaParts", SidaParts);
    v.Field("m_DoneRatio", m_DoneRatio);
    v.Field("customAudioSource", customAudioSource);
}

void Collection::OnLoaded() {
    audioClips.clear();
    // An empty path still adds a null entry; skipping it would shift the later indices that
    // animation events use.
    for (const AssetPath& path : m_AudioClipPaths)
        audioClips.push_back(path.empty() ? nullptr : Resources::Load<AudioClip>(path.path));
}

void Collection::ToggleAnimator(bool enable) {
    if (!enable) return;
    if (Animator* animator = m_Animator.Get())
        animator->SetTrigger(playAnimParam);
    else
        Log::Warning("Collection {} has no animator for its finale", gameObject().name);
    // Set with or without an animator; in this class only OnAnimationEnd clears it.
    isAnimating = true;
}

void Collection::OnAnimationEnd() {
    // Handlers run while isAnimating is still true.
    callbackOnAnimEnd.Invoke();
    isAnimating = false;
}

// Null means either an index out of range, which is logged, or an empty slot, which is not.
ParticleSystem* Collection::Effect(int id) const {
    if (id < 0 || id >= static_cast<int>(effects.size())) {
        Log::Warning("array doesn't have this effect {}", id);
        return nullptr;
    }
    return effects[static_cast<std::size_t>(id)].Get();
}

AudioClip* Collection::Clip(int id) const {
    if (id < 0 || id >= static_cast<int>(audioClips.size())) {
        Log::Warning("array doesn't have this sound {}", id);
        return nullptr;
    }
    return audioClips[static_cast<std::size_t>(id)].get();
}

void Collection::PlayEffect(int id) {
    if (ParticleSystem* effect = Effect(id)) effect->Play();
}

void Collection::StopEffect(int id) {
    if (ParticleSystem* effect = Effect(id)) effect->Stop();
}

void Collection::PlaySound(int id) {
    // Clip() only tests the index and the slot; the shared pointer itself comes from the array.
    if (Clip(id)) AudioSource().BeginAudioOnce(audioClips[static_cast<std::size_t>(id)]);
}

void Collection::LoopAudio(int id) {
    if (Clip(id)) AudioSource().BeginLoopAudio(audioClips[static_cast<std::size_t>(id)]);
}

void Collection::ShakeCamera() { CameraScript::Shake(); }

CustomAudioSource& Collection::AudioSource() {
    if (!customAudioSource) customAudioSource.Reset(GetComponent<CustomAudioSource>());
    if (!customAudioSource) {
        Log::Info("Custom audio source null, adding one");
        customAudioSource.Reset(gameObject().AddComponent<CustomAudioSource>());
    }
    return *customAudioSource;
}

}  // namespace nf
