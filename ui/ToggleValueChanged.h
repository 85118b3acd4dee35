#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class GameObject;

// Mirrors the toggle on its object: m_On is shown exactly while it is on, m_Off while it is off.
class ToggleValueChanged final : public Behaviour {
    NF_COMPONENT(ToggleValueChanged)
public:
    void Fields(FieldVisitor& v) override;
    void Start() override;
    void UpdateUI(bool toggleValue);

    Ref<GameObject> m_On;
    Ref<GameObject> m_Off;
};

}  // namespace nf
