#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace nf {

class Animation;
class AnimationClip;
class Button;
class ParticleSystem;
class Prize;

// One chest of the chest room. A tap spends a key, plays the effect and the opening clip (a gem or a
// character clip; its event reveals the prize), plays the prize sound 0.2 s after the tap and pays the
// prize 1.0 s after it (game time). With no key left the tap offers three keys for a video instead.
// A chest left before its prize was paid (the room closes within that second) pays it then.
class ChestItem final : public Behaviour {
    NF_COMPONENT(ChestItem)
public:
    static constexpr float kSoundDelay = 0.2f;
    static constexpr float kPayDelay = 0.8f;
    static constexpr const char* kNoKeyText = "popup.noKey";

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetUp(int data);
    void OpenChest();
    // Called by the event of both opening clips.
    void OnPrizeReveal();

    int data() const { return m_Data; }
    bool isOpen() const { return m_Opened; }
    bool isPaid() const { return m_Paid; }

    AssetPath m_BallPrize;
    AssetPath m_GemPrize;
    Ref<Animation> m_Animation;
    Ref<ParticleSystem> m_Effect;
    AssetPath m_AnimOpenGem;
    AssetPath m_AnimOpenCharacter;
    Ref<Button> m_Button;
    Ref<Prize> m_Prize;
    int m_Data = 0;

private:
    Sequence CoOpen();

    std::shared_ptr<AnimationClip> m_AnimationClip;
    bool m_Opened = false;
    bool m_Paid = false;
};

}  // namespace nf
