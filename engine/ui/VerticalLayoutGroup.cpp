/*
 * Registers the column layout as a component; its behaviour is inherited.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(VerticalLayoutGroup)

}  // namespace nf
