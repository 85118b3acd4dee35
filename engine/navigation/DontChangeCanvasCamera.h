#pragma once
#include "engine/core/Component.h"

namespace nf {

// Marks a canvas that keeps its own render mode and camera when the screen navigator places its screen
// (every other canvas of a placed screen is drawn by the navigator's user-interface camera).
class DontChangeCanvasCamera final : public Component {
    NF_COMPONENT(DontChangeCanvasCamera)
};

}  // namespace nf
