/*
 * Switches a toggle's state, keeps it in step with its group and fades the check mark. Clicks and
 * both setters end in Set(), which settles the new value with the group before the mark and this
 * toggle's listeners see it. PlayEffect() starts a fade and Update() carries it on. m_Registered
 * records whether this toggle has joined its group, so that joining and leaving stay paired.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/ToggleGroup.h"

namespace nf {

NF_REGISTER_COMPONENT(Toggle)

namespace {
constexpr float kMarkFadeSeconds = 0.1f;
}

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("isOn", m_IsOn);
    v.Field("toggleTransition", toggleTransition);
    v.Field("graphic", graphic);
    v.Field("group", m_Group);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_Group.Get(); g && !m_Registered) {
        g->RegisterToggle(*this);
        m_Registered = true;
        if (m_IsOn) g->NotifyToggleOn(*this);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = m_Group.Get(); g && m_Registered) g->UnregisterToggle(*this);
    m_Registered = false;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_Group.Get(); old && m_Registered) old->UnregisterToggle(*this);
    m_Registered = false;
    m_Group.Reset(group);
    if (!group || !isActiveAndEnabled()) return;
    group->RegisterToggle(*this);
    m_Registered = true;
    if (m_IsOn) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::Set(bool on, bool notify) {
    if (m_IsOn == on) return;
    bool previous = m_IsOn;
    m_IsOn = on;
    ToggleGroup* g = m_Group.Get();
    // m_IsOn is already changed here because the group reads it: without allowSwitchOff the others
    // can go off only because AnyTogglesOn() finds this one on. Switching off the last lit toggle
    // is undone, so the state equals `previous` again and no event follows.
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled() && (m_IsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff))) {
        m_IsOn = true;
        g->NotifyToggleOn(*this, notify);
    }
    PlayEffect(toggleTransition == ToggleTransition::None || !isActiveAndEnabled());
    if (notify && m_IsOn != previous) onValueChanged.Invoke(m_IsOn);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* mark = graphic.Get();
    if (!mark) return;
    // Starting from the present alpha lets a change in mid-fade turn back without a jump.
    m_MarkFrom = mark->rendererColor().a;
    // A full elapsed time makes Update() leave the mark alone.
    m_MarkElapsed = instant ? kMarkFadeSeconds : 0;
    if (instant) {
        Color c = mark->rendererColor();
        c.a = m_IsOn ? 1.0f : 0.0f;
        mark->SetRendererColor(c);
    }
}

void Toggle::Update() {
    Selectable::Update();
    Graphic* mark = graphic.Get();
    if (!mark || m_MarkElapsed >= kMarkFadeSeconds) return;
    m_MarkElapsed += world().time().unscaledDeltaTime;
    float t = std::min(1.0f, m_MarkElapsed / kMarkFadeSeconds);
    Color c = mark->rendererColor();
    c.a = std::lerp(m_MarkFrom, m_IsOn ? 1.0f : 0.0f, t);
    mark->SetRendererColor(c);
}

}  // namespace nf
