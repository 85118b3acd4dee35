#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class Toggle;

// At most one of its toggles is on. Without allowSwitchOff one always is: switching the lit toggle off
// keeps it on, and at Start the first toggle is switched on when none is (extra ones are switched off).
class ToggleGroup final : public Behaviour {
    NF_COMPONENT(ToggleGroup)
public:
    void Fields(FieldVisitor& v) override;
    void Start() override;

    bool allowSwitchOff = false;

    // Called by Toggle.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Switches every other toggle off (each reporting off when `notify`).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // the toggles that are on
    std::vector<Toggle*> toggles() const;
    void SetAllTogglesOff(bool notify = true);
    void EnsureValidState();

private:
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace nf
