/*
 * Polls every frame until the room's top prize is a character the player has unlocked, then marks
 * the panel once and returns early from there on.
 */
#include "rewards/TopPrizeWonMark.h"

#include "data/User.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "rewards/GameLogic.h"
#include "rewards/KeyManager.h"

namespace nf {

NF_REGISTER_COMPONENT(TopPrizeWonMark)

void TopPrizeWonMark::Fields(FieldVisitor& v) {
    v.Field("stamp", stamp);
    v.Field("content", content);
}

void TopPrizeWonMark::Update() {
    if (m_Shown) return;
    const KeyManager* room = KeyManager::instance.Get();
    const int prize = room ? room->topPrize : 0;
    if (prize <= 0 || prize == GameLogic::kGemTopPrize || !User::data().HasUnlockedCharacter(prize)) return;
    m_Shown = true;
    if (content) content->alpha = kDimmedAlpha;
    if (GameObject* mark = stamp.Get()) {
        mark->SetActive(true);
        Transform& t = mark->transform();
        // The authored scale is read before the stamp is enlarged, since the tween must end on it:
        // a scale of 1 jumps to 1.6 and settles back to 1.
        const Vector3 size = t.localScale();
        t.SetLocalScale(size * 1.6f);
        TransformTweens::Scale(t, size, 0.3f).SetEase(Ease::OutBack);
    }
}

}  // namespace nf
