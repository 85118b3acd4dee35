/*
 * Keeps the list of joined toggles and enforces how many may be on. It changes states only through
 * the toggles' own setters, which call back into this group, so the order of changes matters.
 * Loops that switch toggles run over a copied list, so a listener that makes a toggle join or
 * leave does not upset the iteration.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Toggle.h"

namespace nf {

NF_REGISTER_COMPONENT(ToggleGroup)

void ToggleGroup::Fields(FieldVisitor& v) { v.Field("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end()) m_Toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Empty references are swept out on the way; toggles() skips those still in the list.
    std::erase_if(m_Toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : m_Toggles)
        if (t) out.push_back(t.Get());
    return out;
}

// `toggle` must already be on: otherwise, without allowSwitchOff, the last of the others would
// find none lit and switch itself back on.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* t : toggles()) {
        if (t == &toggle) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = allowSwitchOff;
    // Lifted for the loop, or Toggle::Set() would turn the last lit toggle straight back on.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> all = toggles();
    std::vector<Toggle*> on = ActiveToggles();
    if (!allowSwitchOff && on.empty() && !all.empty()) {
        all.front()->SetIsOn(true);
        return;
    }
    // Starts at 1 so that the first lit toggle in joining order stays on, which is also what lets
    // the others go off.
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace nf
