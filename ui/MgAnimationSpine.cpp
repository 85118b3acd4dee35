/*
 * Registers MgAnimationSpine as a component and holds no other code.
 */
#include "ui/MgAnimationSpine.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(MgAnimationSpine)

}  // namespace nf
