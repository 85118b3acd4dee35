/*
 * Keeps a control's pressed and interactable state and fades its graphic to the matching tint.
 * Input handlers and setters only change flags; Update calls ApplyTint each frame, which compares
 * the tint StateTint asks for with the current goal. That polling also picks up changes in canvas
 * groups, which send no call here.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace nf {

void Selectable::Fields(FieldVisitor& v) {
    v.Field("interactable", m_Interactable);
    v.Field("transition", transition);
    v.Field("targetGraphic", targetGraphic);
    v.Field("colors", colors);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::OnEnable() { ApplyTint(true); }

// Clears the press, since a release may not arrive while disabled, and takes the tint off the
// graphic. OnEnable puts it back without a fade.
void Selectable::OnDisable() {
    m_Pressed = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == SelectableTransition::ColorTint)
        g->SetRendererColor(Color::White());
}

void Selectable::SetInteractable(bool on) {
    if (m_Interactable == on) return;
    m_Interactable = on;
    // Otherwise a control switched off while held would show as pressed when switched on again.
    if (!on) m_Pressed = false;
}

bool Selectable::IsInteractable() const { return m_Interactable && CanvasGroup::EffectOn(gameObject()).interactable; }

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) m_Pressed = true;
}

void Selectable::OnPointerUp(const PointerEventData&) { m_Pressed = false; }

Color Selectable::StateTint() const {
    if (transition != SelectableTransition::ColorTint) return Color::White();
    // Disabled wins over pressed, so a canvas group that blocks interaction mid-press shows the
    // disabled colour.
    Color c = !IsInteractable() ? colors.disabledColor : m_Pressed ? colors.pressedColor : colors.normalColor;
    float m = colors.colorMultiplier;
    return Color(std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f), std::min(c.a * m, 1.0f));
}

void Selectable::ApplyTint(bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != SelectableTransition::ColorTint) return;
    Color wanted = StateTint();
    if (instant) {
        m_TintFrom = m_TintTo = wanted;
        // Marks the fade as finished.
        m_TintElapsed = colors.fadeDuration;
        g->SetRendererColor(wanted);
        return;
    }
    if (wanted != m_TintTo) {
        // A new goal starts from the colour now shown, so a change in mid-fade does not jump.
        m_TintFrom = g->rendererColor();
        m_TintTo = wanted;
        m_TintElapsed = 0;
    }
    if (g->rendererColor() == m_TintTo) return;
    m_TintElapsed += world().time().unscaledDeltaTime;
    // A duration of zero or less goes straight to the goal and avoids the division.
    float t = colors.fadeDuration > 0 ? std::min(1.0f, m_TintElapsed / colors.fadeDuration) : 1.0f;
    g->SetRendererColor(t >= 1 ? m_TintTo : Lerp(m_TintFrom, m_TintTo, t));
}

void Selectable::Update() { ApplyTint(false); }

}  // namespace nf
