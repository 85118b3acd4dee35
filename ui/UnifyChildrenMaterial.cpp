/*
 * Registers the marker component UnifyChildrenMaterial, so that models carrying it can load.
 */
#include "ui/UnifyChildrenMaterial.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(UnifyChildrenMaterial)

}  // namespace nf
