/*
 * Turns a pointer click into onClick, unless the button is inactive, disabled or not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(Button)

void Button::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace nf
