/*
 * Registers a marker component whose mere presence on a canvas counts.
 */
#include "engine/navigation/DontChangeCanvasCamera.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(DontChangeCanvasCamera)

}  // namespace nf
