#pragma once
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "rewards/RouletteCard.h"

namespace nf {

class CanvasGroup;
class Sprite;

// One card of the character screen: locked (no icon, not selectable) or unlocked (its icon on the
// unlocked background, selectable). A change of its toggle makes its character current.
class CharacterSelectButton final : public RouletteCard {
    NF_COMPONENT(CharacterSelectButton)
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;

    void Setup(std::shared_ptr<const CharacterData> data);
    void OnClick();

    Ref<Image> cardBackground;
    std::shared_ptr<Sprite> backgroundUnlockedSprite;
    std::shared_ptr<const CharacterData> m_Data;
    Ref<CanvasGroup> m_FlashRouletteBackground;

protected:
    void SetFlashOpacity(float alpha) override;
    void PlayFlashSound() override;
    void PlayUnlockSound() override;
    void ShowUnlockedFace(const CharacterData& data) override;
    void OnFlipFinished() override;

private:
    AssetPath m_UnlockedSpritePath;
};

}  // namespace nf
