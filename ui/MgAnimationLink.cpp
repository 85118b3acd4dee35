/*
 * Registers the delayed link to another animation; its behaviour comes from MgAnimationLinkBase.
 */
#include "ui/MgAnimationLink.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(MgAnimationLink)

}  // namespace nf
