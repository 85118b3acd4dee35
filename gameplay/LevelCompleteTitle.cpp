/*
 * Pops a hidden title in once, by a scale tween and a fade tween that start after the same delay.
 */
#include "gameplay/LevelCompleteTitle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace nf {

NF_REGISTER_COMPONENT(LevelCompleteTitle)

void LevelCompleteTitle::Fields(FieldVisitor& v) {
    v.Field("group", group);
    v.Field("startScale", startScale);
}

void LevelCompleteTitle::Show() {
    if (m_Shown) return;
    m_Shown = true;
    gameObject().SetActive(true);
    Transform& t = transform();
    // The size is read before shrinking because it is the tween's target.
    const Vector3 size = t.localScale();
    t.SetLocalScale(size * startScale);
    TransformTweens::Scale(t, size, kPopSeconds).SetEase(Ease::OutBack).SetDelay(kDelaySeconds);
    if (group) {
        group->alpha = 0;
        // The fade takes 0.6 * 0.45 = 0.27 s, so the title is opaque while it is still growing.
        UiTweens::Fade(*group, 1, kPopSeconds * 0.6f).SetDelay(kDelaySeconds);
    }
}

}  // namespace nf
