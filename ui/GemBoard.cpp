/*
 * Both the start and a refresh read the count from User anew, so a changed amount stays unseen
 * until the next RefreshUI.
 */
#include "ui/GemBoard.h"

#include <string>

#include "data/User.h"
#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(GemBoard)

void GemBoard::Fields(FieldVisitor& v) {
    v.Field("m_GemText", m_GemText);
    v.Field("m_GemAnimation", m_GemAnimation);
}

void GemBoard::Start() { ShowGems(); }

void GemBoard::ShowGems() {
    if (m_GemText) m_GemText->text = std::to_string(User::data().gems);
}

void GemBoard::RefreshUI() {
    ShowGems();
    // The number updates even when the animation can't play.
    if (m_GemAnimation && m_GemAnimation->isActiveAndEnabled()) m_GemAnimation->Play();
}

}  // namespace nf
