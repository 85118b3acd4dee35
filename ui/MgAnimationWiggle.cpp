/*
 * Registers MgAnimationWiggle by name, so that elements carrying it can load.
 */
#include "ui/MgAnimationWiggle.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(MgAnimationWiggle)

}  // namespace nf
