/*
 * Plays a card's two effects: a highlight that Update fades frame by frame after OnRouletteFlash,
 * and the flip that OnUnlock starts as a sequence. Subclasses supply the look and sound through
 * hooks, while the timing stays here. Both effects use unscaled time, so they keep running while
 * game time is stopped.
 */
#include "rewards/RouletteCard.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace nf {

void RouletteCard::Fields(FieldVisitor& v) {
    v.Field("m_Icon", m_Icon);
    v.Field("m_CardGraphic", m_CardGraphic);
    v.Field("m_Toggle", m_Toggle);
    v.Field("effectOnUnlock", effectOnUnlock);
    v.Field("isUnlocked", isUnlocked);
    v.Field("rouletteFlashAlpha", rouletteFlashAlpha);
    v.Field("m_FlashRouletteBackgroundColor", m_FlashRouletteBackgroundColor);
}

void RouletteCard::Update() {
    if (rouletteFlashAlpha <= 0) return;
    SetFlashOpacity(rouletteFlashAlpha);
    // A full flash fades in about 0.59 s (1 / 1.7). A frame of 0.1 s takes 0.17 off, from 1 to
    // 0.83, which the next frame draws.
    rouletteFlashAlpha -= kFlashFadePerSecond * world().time().unscaledDeltaTime;
    // The last step can overshoot, as in 0.1 - 0.17 = -0.07, and the next Update returns early, so
    // the exact zero has to be drawn now.
    if (rouletteFlashAlpha <= 0) SetFlashOpacity(0);
}

void RouletteCard::OnRouletteFlash() {
    rouletteFlashAlpha = 1;
    SetFlashOpacity(1);
    PlayFlashSound();
}

void RouletteCard::OnUnlock(std::shared_ptr<const CharacterData> data, std::function<void()> onFinish) {
    callbackOnFinishUnlock = std::move(onFinish);
    isUnlocked = true;
    StartSequence(CoFlip(std::move(data)));
    PlayUnlockSound();
}

Sequence RouletteCard::CoFlip(std::shared_ptr<const CharacterData> data) {
    if (effectOnUnlock) effectOnUnlock->Play();
    if (m_CardGraphic) TransformTweens::ScaleX(*m_CardGraphic, 0, kFlipSeconds).SetUpdate(true);
    // Lasts as long as the tween, so the face changes while the card is edge-on.
    co_await WaitRealtime(kFlipSeconds);
    if (data) ShowUnlockedFace(*data);
    if (m_CardGraphic) {
        const Vector3 scale = m_CardGraphic->localScale();
        // Keeps x where the first tween left it, so the turn back starts edge-on.
        m_CardGraphic->SetLocalScale(Vector3(scale.x, 1, scale.z));
        TransformTweens::ScaleX(*m_CardGraphic, 1, kFlipSeconds).SetUpdate(true);
    }
    if (m_Toggle) m_Toggle->SetInteractable(true);
    // The member is emptied before the call, so the callback runs once and may set a new one.
    if (callbackOnFinishUnlock) std::exchange(callbackOnFinishUnlock, nullptr)();
    OnFlipFinished();
}

}  // namespace nf
