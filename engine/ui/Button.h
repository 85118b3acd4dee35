#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace nf {

// Calls onClick when a finger goes down and up on it while it is interactable.
class Button final : public Selectable {
    NF_COMPONENT(Button)
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace nf
