/*
 * Registers TutorialAuto; its behaviour comes from the TutorialOverlay template.
 */
#include "gameplay/TutorialAuto.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(TutorialAuto)

}  // namespace nf
