/*
 * Draws one character card for the ring and reflects its unlock state. SetUp takes the id, face
 * and selection from the user data, while Start fixes the card's orientation and records the flash
 * colour that SetFlashOpacity later builds on.
 */
#include "rewards/CircularItem.h"

#include "data/FunctionHelper.h"
#include "data/ReferenceManager.h"
#include "data/User.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace nf {

NF_REGISTER_COMPONENT(CircularItem)

void CircularItem::Fields(FieldVisitor& v) {
    RouletteCard::Fields(v);
    v.Field("m_Card", m_Card);
    v.Field("m_FlashRouletteBackground", m_FlashRouletteBackground);
    v.Field("m_Id", m_Id);
}

void CircularItem::Start() {
    // Sets the world rotation, not the local one, which cancels the turn inherited from the ring.
    if (m_Card) m_Card->SetRotation(Quaternion(1, 0, 0, 0));
    if (m_FlashRouletteBackground) m_FlashRouletteBackgroundColor = m_FlashRouletteBackground->color;
}

void CircularItem::SetUp(std::shared_ptr<const CharacterData> data) {
    if (!data) return;
    m_Id = data->id;
    // A locked card keeps only its id; its icon and toggle stay as the template has them.
    if (!User::data().HasUnlockedCharacter(m_Id)) return;
    isUnlocked = true;
    ShowUnlockedFace(*data);
    if (m_Toggle) m_Toggle->SetInteractable(true);
    if (User::data().current_character_id == m_Id) Select(true);
}

void CircularItem::Select(bool on) {
    if (m_Toggle) m_Toggle->SetIsOn(on);
}

void CircularItem::SetFlashOpacity(float alpha) {
    // Changes only the alpha of the colour recorded in Start, so the tint survives repeated
    // flashes.
    if (m_FlashRouletteBackground)
        m_FlashRouletteBackground->color = FunctionHelper::SetAlpha(m_FlashRouletteBackgroundColor, alpha);
}

void CircularItem::ShowUnlockedFace(const CharacterData& data) {
    if (!m_Icon) return;
    if (const ReferenceManager* references = ReferenceManager::instance.Get())
        m_Icon->SetSprite(references->GetCharacterSprite(data.id));
    m_Icon->SetNativeSize();
}

}  // namespace nf
