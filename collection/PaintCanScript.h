#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class Animator;
class AudioClip;

// The spray can's shake: the can shakes (animator bool "isShake", on in its controller) until the first
// paint hit and never again on this screen; the shake clip's event plays the shake sound.
class PaintCanScript final : public Behaviour {
    NF_COMPONENT(PaintCanScript)
public:
    static constexpr const char* kShakeParam = "isShake";

    void Fields(FieldVisitor& v) override;
    void Awake() override;

    void PlayShakeSound();
    void OnPaintCanBegin();

    AssetPath shakeSound;
    Ref<Animator> m_Anim;
    bool isShaking = true;

private:
    std::shared_ptr<AudioClip> m_ShakeClip;
};

}  // namespace nf
