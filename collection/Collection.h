#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace nf {

class Animator;
class AudioClip;
class CustomAudioSource;
class GameObject;
class Object;
class ParticleSystem;

// The root of a collection model template: its three part groups, the effects and sounds its finale's
// animation events address by index, and the animator whose "isAnim" trigger plays the finale. The
// finale's last event calls OnAnimationEnd.
//
// Template fields: "SolidParts", "TransparentParts", "SidaParts" (objects below the root),
// "effects" (particle systems), "audioClips" (clip paths), "m_Animator", "m_DoneRatio",
// "customAudioSource" (optional).
class Collection final : public Behaviour {
    NF_COMPONENT(Collection)
public:
    static constexpr const char* playAnimParam = "isAnim";
    static constexpr float kDefaultDoneRatio = 0.6f;

    // The finale-end callback: one handler per subscriber object, dropped once that object is destroyed.
    class CallbackOnAnimEnd {
    public:
        // Replaces the earlier handler of `subscriber`, so each subscriber is held once.
        void Subscribe(const Object& subscriber, std::function<void()> handler);
        void Unsubscribe(const Object& subscriber);
        std::size_t subscriberCount() const;
        // Calls every live handler in subscription order.
        void Invoke();

    private:
        struct Entry {
            const Object* subscriber;
            std::weak_ptr<void> alive;
            std::function<void()> handler;
        };
        std::vector<Entry> m_Entries;
    };

    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;

    float doneRatio() const { return m_DoneRatio; }

    // True sets the "isAnim" trigger and marks the finale as playing; false changes nothing.
    void ToggleAnimator(bool enable);
    // The finale's last animation event: tells the subscribers, then the finale is over.
    void OnAnimationEnd();

    // Animation event targets. An index outside the template's arrays is a warning and does nothing.
    void PlayEffect(int id);
    void StopEffect(int id);
    void PlaySound(int id);
    void LoopAudio(int id);
    void DoNothing() {}
    void ShakeCamera();

    Ref<GameObject> SolidParts;
    Ref<GameObject> TransparentParts;
    std::vector<Ref<ParticleSystem>> effects;
    std::vector<std::shared_ptr<AudioClip>> audioClips;
    Ref<Animator> m_Animator;
    // The raw (unpainted) parts under the spray layer, each with its CounterA; shown while painting.
    Ref<GameObject> SidaParts;
    float m_DoneRatio = kDefaultDoneRatio;
    Ref<CustomAudioSource> customAudioSource;
    CallbackOnAnimEnd callbackOnAnimEnd;
    bool isAnimating = false;

private:
    ParticleSystem* Effect(int id) const;
    AudioClip* Clip(int id) const;
    // The event sounds' source: the field, else the one on this object, else a new one (logged).
    CustomAudioSource& AudioSource();

    std::vector<AssetPath> m_AudioClipPaths;
};

}  // namespace nf
