/*
 * Binds a roulette card to a character on the character screen. Setup reads the unlock state from
 * the user data and wires the toggle, whose changes pass the character's id to the screen
 * controller. The overrides supply this card's share of the flash and flip: the overlay's opacity,
 * the two sounds, the unlocked face and what happens once the flip ends.
 */
#include "rewards/CharacterSelectButton.h"

#include "audio/AudioManager.h"
#include "data/ReferenceManager.h"
#include "data/User.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "rewards/CharacterSelectController.h"

namespace nf {

NF_REGISTER_COMPONENT(CharacterSelectButton)

namespace {
constexpr const char* kFlashSfx = "flip_card";
constexpr const char* kUnlockSfx = "get_prize";

void PlaySfx(const char* name) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlaySfx(name, 1, true, false);
}
}  // namespace

void CharacterSelectButton::Fields(FieldVisitor& v) {
    RouletteCard::Fields(v);
    v.Field("cardBackground", cardBackground);
    v.Field("backgroundUnlockedSprite", m_UnlockedSpritePath, "Sprite");
    v.Field("m_FlashRouletteBackground", m_FlashRouletteBackground);
}

// Registers the sprite loader before asking for a sprite. An empty path leaves the sprite null,
// and ShowUnlockedFace then keeps the background it finds.
void CharacterSelectButton::OnLoaded() {
    Sprite::RegisterLoader();
    backgroundUnlockedSprite = m_UnlockedSpritePath.empty() ? nullptr : Resources::Load<Sprite>(m_UnlockedSpritePath.path);
}

void CharacterSelectButton::Setup(std::shared_ptr<const CharacterData> data) {
    m_Data = std::move(data);
    if (!m_Data) return;
    isUnlocked = User::data().HasUnlockedCharacter(m_Data->id);
    if (m_Icon) m_Icon->gameObject().SetActive(isUnlocked);
    if (isUnlocked) {
        ShowUnlockedFace(*m_Data);
        // Marks the current character without notifying, so that filling the screen does not count
        // as a new choice.
        if (m_Toggle && User::data().current_character_id == m_Data->id) m_Toggle->SetIsOnWithoutNotify(true);
    }
    if (m_Toggle) {
        m_Toggle->SetInteractable(isUnlocked);
        m_Toggle->onValueChanged.AddListener(*this, [this](bool) { OnClick(); });
    }
}

void CharacterSelectButton::OnClick() {
    // Setup makes a locked card's toggle non-interactable, so a change on such a card stops here
    // and never reaches the controller.
    if (!m_Toggle || !m_Toggle->interactable() || !m_Data) return;
    if (CharacterSelectController* screen = CharacterSelectController::instance.Get()) screen->OnChangeCharacter(m_Data->id);
}

void CharacterSelectButton::SetFlashOpacity(float alpha) {
    if (m_FlashRouletteBackground) m_FlashRouletteBackground->alpha = alpha;
}

void CharacterSelectButton::PlayFlashSound() { PlaySfx(kFlashSfx); }

void CharacterSelectButton::PlayUnlockSound() { PlaySfx(kUnlockSfx); }

void CharacterSelectButton::ShowUnlockedFace(const CharacterData& data) {
    if (m_Icon) {
        // Setup hides the icon of a locked card, so it has to be switched on again when the card
        // is unlocked later.
        m_Icon->gameObject().SetActive(true);
        if (const ReferenceManager* references = ReferenceManager::instance.Get())
            m_Icon->SetSprite(references->GetCharacterSprite(data.id));
        // Comes after the sprite is set, since the native size is taken from the sprite.
        m_Icon->SetNativeSize();
    }
    if (cardBackground && backgroundUnlockedSprite) cardBackground->SetSprite(backgroundUnlockedSprite);
}

void CharacterSelectButton::OnFlipFinished() {
    // Unlike in Setup, this change does notify: the listener runs OnClick, which is how a newly
    // unlocked character becomes the current one.
    if (m_Toggle) m_Toggle->SetIsOn(true);
}

}  // namespace nf
