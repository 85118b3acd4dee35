#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace nf {

enum class SelectableTransition { None = 0, ColorTint = 1 };
template <>
struct EnumNames<SelectableTransition> {
    static constexpr const char* names[] = {"None", "ColorTint"};
};

// Base of the controls (Button, Toggle, Slider): the interactable switch and the colour tint of the
// target graphic for the normal, pressed and disabled states. A control is interactable when its own
// switch is on and every canvas group above it allows interaction. The target graphic defaults to the
// graphic on the same object.
class Selectable : public Behaviour, public PointerHandler {
public:
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    bool IsInteractable() const;
    bool isPressed() const { return m_Pressed; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

protected:
    // The tint the current state asks for (white without a colour transition).
    Color StateTint() const;
    void ApplyTint(bool instant);

private:
    bool m_Interactable = true;
    bool m_Pressed = false;
    Color m_TintFrom = Color::White();
    Color m_TintTo = Color::White();
    float m_TintElapsed = 0;
};

}  // namespace nf
