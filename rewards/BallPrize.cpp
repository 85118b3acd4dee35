/*
 * Uses the prize's number as a character id, first to pick the icon and then to unlock the
 * character.
 */
#include "rewards/BallPrize.h"

#include "data/ReferenceManager.h"
#include "data/User.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace nf {

NF_REGISTER_COMPONENT(BallPrize)

void BallPrize::Fields(FieldVisitor& v) { v.Field("m_BallIcon", m_BallIcon); }

void BallPrize::SetupPrize(int data) {
    Prize::SetupPrize(data);
    // Without an icon or a reference manager the sprite is left alone.
    if (m_BallIcon)
        if (const ReferenceManager* references = ReferenceManager::instance.Get())
            m_BallIcon->SetSprite(references->GetCharacterSprite(data));
}

void BallPrize::GetPrize() {
    // Saves only when AddSpecialCharacter returns true.
    if (User::data().AddSpecialCharacter(m_Data)) User::Save();
}

}  // namespace nf
