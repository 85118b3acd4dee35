#pragma once
#include "engine/core/Behaviour.h"

namespace nf {

// Marks an object that exists only in debug mode: it deactivates itself at creation otherwise.
class DebugSwitchActive : public Behaviour {
    NF_COMPONENT(DebugSwitchActive)
public:
    void Awake() override;
};

}  // namespace nf
