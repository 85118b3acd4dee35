/*
 * Registers the left-to-right group; the layout itself is inherited.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(HorizontalLayoutGroup)

}  // namespace nf
