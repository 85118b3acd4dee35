/*
 * Registers the component by name; its behaviour is in the class definition.
 */
#include "screens/TempGameController.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(TempGameController)

}  // namespace nf
