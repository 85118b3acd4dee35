#pragma once
#include "engine/core/Behaviour.h"

namespace nf {

// What flying gems land on: a display of the player's gems (the game's is GemBoard, ui/), told to show
// them again when gems arrive.
class GemCounter : public Behaviour {
public:
    // Shows the current gems again (and pulses).
    virtual void RefreshUI() = 0;
};

}  // namespace nf
