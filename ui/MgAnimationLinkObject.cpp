/*
 * Registers the delayed link to another element; its behaviour comes from MgAnimationLinkBase.
 */
#include "ui/MgAnimationLinkObject.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(MgAnimationLinkObject)

}  // namespace nf
