/*
 * Registers RectMask2D, a component without fields, with the component registry.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(RectMask2D)

}  // namespace nf
