/*
 * Registers the component by name; the class itself adds nothing here.
 */
#include "screens/TemplateController.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(TemplateController)

}  // namespace nf
