/*
 * Registers Tutorial with the component registry and defines nothing else.
 */
#include "gameplay/Tutorial.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(Tutorial)

}  // namespace nf
