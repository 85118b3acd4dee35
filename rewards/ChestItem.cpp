/*
 * Runs one chest from its hidden prize to the payout. SetUp must come first: it stores the prize
 * value and creates the matching display and clip. OpenChest then spends the key and starts two
 * independent tracks, the clip whose event calls OnPrizeReveal and the timed CoOpen that plays the
 * sound and pays. m_Opened guards against a second opening and m_Paid against a second payout.
 */
#include "rewards/ChestItem.h"

#include "audio/AudioManager.h"
#include "data/User.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/Button.h"
#include "rewards/GameLogic.h"
#include "rewards/KeyManager.h"
#include "rewards/Prize.h"
#include "ui/PopupController.h"
#include "ui/PopupData.h"

namespace nf {

NF_REGISTER_COMPONENT(ChestItem)
NF_ANIMATION_EVENT(ChestItem, OnPrizeReveal)

namespace {
constexpr const char* kGemSfx = "flip_card";
constexpr const char* kCharacterSfx = "get_prize";
}  // namespace

void ChestItem::Fields(FieldVisitor& v) {
    v.Field("m_BallPrize", m_BallPrize, "Template");
    v.Field("m_GemPrize", m_GemPrize, "Template");
    v.Field("m_Animation", m_Animation);
    v.Field("m_Effect", m_Effect);
    v.Field("m_AnimOpenGem", m_AnimOpenGem, "AnimationClip");
    v.Field("m_AnimOpenCharacter", m_AnimOpenCharacter, "AnimationClip");
    v.Field("m_Button", m_Button);
    v.Field("m_Data", m_Data);
}

void ChestItem::Awake() {
    if (m_Button) m_Button->onClick.AddListener(*this, [this] { OpenChest(); });
}

void ChestItem::SetUp(int data) {
    m_Data = data;
    // The value chooses both the display and the clip: 50 takes the gem pair, while an id such as
    // 7 takes the ball and the character clip.
    const bool gems = GameLogic::IsGemPrize(data);
    const AssetPath& prizePath = gems ? m_GemPrize : m_BallPrize;
    const AssetPath& clipPath = gems ? m_AnimOpenGem : m_AnimOpenCharacter;
    m_AnimationClip = clipPath.empty() ? nullptr : Resources::Load<AnimationClip>(clipPath.path);
    // A missing clip is only logged, since OpenChest can reveal the prize without one.
    if (!m_AnimationClip) Log::Error("ChestItem: no opening clip {}", clipPath.path);
    GameObject* prize = prizePath.empty() ? nullptr : Instantiate(prizePath.path, &transform(), world());
    m_Prize.Reset(prize ? prize->GetComponent<Prize>() : nullptr);
    if (!m_Prize) {
        Log::Error("ChestItem: no prize display {}", prizePath.path);
        return;
    }
    m_Prize->SetupPrize(data);
}

void ChestItem::OpenChest() {
    if (m_Opened) return;
    // With no key to spend, m_Opened stays false, so the same chest can be tapped again once keys
    // have been won.
    if (!User::data().UseKey()) {
        ScreenNavigator::Of(world()).Add(PopupController::POPUP_SCENE_NAME,
                                         PopupData(kNoKeyText, PopupType::YES_NO, [] {
                                             if (KeyManager* room = KeyManager::instance.Get()) room->ShowRewardVideo();
                                         }, nullptr));
        return;
    }
    m_Opened = true;
    if (m_Effect) m_Effect->Play();
    if (m_Button) m_Button->SetInteractable(false);
    if (KeyManager* room = KeyManager::instance.Get()) room->UseKey();
    transform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    if (m_Animation && m_AnimationClip) {
        m_Animation->AddClip(m_AnimationClip);
        m_Animation->Play(m_AnimationClip->name());
    } else {
        // No clip means no animation event, so the prize is revealed directly.
        OnPrizeReveal();
    }
    StartSequence(CoOpen());
}

Sequence ChestItem::CoOpen() {
    co_await Wait(kSoundDelay);
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->PlaySfx(GameLogic::IsGemPrize(m_Data) ? kGemSfx : kCharacterSfx, 1, true, false);
    // Counted from the end of the first wait: 0.2 + 0.8 puts the payout 1.0 s after the tap.
    co_await Wait(kPayDelay);
    // Set before paying, so that OnDestroy cannot pay the same prize again.
    m_Paid = true;
    if (m_Prize) m_Prize->GetPrize();
}

void ChestItem::OnPrizeReveal() {
    if (m_Prize) m_Prize->gameObject().SetActive(true);
}

void ChestItem::OnDestroy() {
    // Destruction during the waits means CoOpen has not paid. The prize is then credited at once,
    // without a flight that would need the chest to start from.
    if (m_Opened && !m_Paid && m_Prize) {
        m_Paid = true;
        m_Prize->GetPrizeAtOnce();
    }
}

}  // namespace nf
