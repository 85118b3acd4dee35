#pragma once
#include <functional>
#include <memory>

#include "data/CharacterData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace nf {

class Image;
class ParticleSystem;
class Toggle;
class Transform;

// What the two card presentations of the character screen share: the roulette highlight, which shows
// at full opacity at a flash and fades at 1.7 per real second, and the unlock flip in real time (the
// card turns edge-on over 1 s, shows its unlocked face, and turns back over 1 s).
class RouletteCard : public Behaviour {
public:
    static constexpr float kFlashFadePerSecond = 1.7f;
    static constexpr float kFlipSeconds = 1.0f;

    void Fields(FieldVisitor& v) override;
    void Update() override;

    void OnRouletteFlash();
    // Unlocks the card with the flip; onFinish runs when the card has turned back, once input may go on.
    void OnUnlock(std::shared_ptr<const CharacterData> data, std::function<void()> onFinish);

    Ref<Image> m_Icon;
    Ref<Transform> m_CardGraphic;
    Ref<Toggle> m_Toggle;
    Ref<ParticleSystem> effectOnUnlock;
    bool isUnlocked = false;
    float rouletteFlashAlpha = 0;
    Color m_FlashRouletteBackgroundColor = Color::White();
    std::function<void()> callbackOnFinishUnlock;

protected:
    virtual void SetFlashOpacity(float alpha) = 0;
    virtual void PlayFlashSound() {}
    virtual void PlayUnlockSound() {}
    // The card's face once unlocked (at the middle of the flip).
    virtual void ShowUnlockedFace(const CharacterData& data) = 0;
    virtual void OnFlipFinished() {}

private:
    Sequence CoFlip(std::shared_ptr<const CharacterData> data);
};

}  // namespace nf
