/*
 * Switches two objects on and off in opposition to match a toggle. Start applies the current state
 * once and then subscribes, and both routes end in UpdateUI.
 */
#include "ui/ToggleValueChanged.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace nf {

NF_REGISTER_COMPONENT(ToggleValueChanged)

void ToggleValueChanged::Fields(FieldVisitor& v) {
    v.Field("m_On", m_On);
    v.Field("m_Off", m_Off);
}

void ToggleValueChanged::Start() {
    auto* toggle = GetComponent<Toggle>();
    if (!toggle) {
        Log::Error("ToggleValueChanged on {}: the object has no Toggle", gameObject().name);
        return;
    }
    // The listener hears only later changes, so the initial state has to be applied directly.
    UpdateUI(toggle->isOn());
    toggle->onValueChanged.AddListener(*this, [this](bool on) { UpdateUI(on); });
}

// Either object may be unset; the other is still switched.
void ToggleValueChanged::UpdateUI(bool toggleValue) {
    if (m_On) m_On->SetActive(toggleValue);
    if (m_Off) m_Off->SetActive(!toggleValue);
}

}  // namespace nf
