#pragma once
#include "engine/paint/Painter.h"

namespace nf {

// Paints every surface point within `radius` of the hit, whichever way the surface faces.
class SpherePainter final : public Painter {
    NF_COMPONENT(SpherePainter)
};

}  // namespace nf
