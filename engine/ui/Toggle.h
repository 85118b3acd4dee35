#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace nf {

class ToggleGroup;

enum class ToggleTransition { None = 0, Fade = 1 };
template <>
struct EnumNames<ToggleTransition> {
    static constexpr const char* names[] = {"None", "Fade"};
};

// An on/off switch: a click flips it. `graphic` (the check mark) shows while it is on, fading over
// 0.1 s of real time (Fade) or at once (None). In a group, switching one on switches the previous one
// off first: the previous toggle reports off before this one reports on; a toggle that is on when it
// joins or is enabled again switches the others off. onValueChanged is called only when the state
// really changes. A disabled toggle leaves its group until it is enabled again.
class Toggle final : public Selectable {
    NF_COMPONENT(Toggle)
public:
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Ref<Graphic> graphic;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return m_Group.Get(); }
    // Joins `group` (null: none). Joining while on switches the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& e) override;

private:
    void Set(bool on, bool notify);
    void PlayEffect(bool instant);

    bool m_IsOn = true;
    Ref<ToggleGroup> m_Group;
    bool m_Registered = false;
    float m_MarkFrom = 1;
    float m_MarkElapsed = 0;
};

}  // namespace nf
