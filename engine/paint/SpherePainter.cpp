/*
 * Registers SpherePainter as a component; its behaviour is inherited from Painter.
 */
#include "engine/paint/SpherePainter.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(SpherePainter)

}  // namespace nf
