/*
 * Registers the component; its behaviour comes from the TutorialOverlay base.
 */
#include "collection/TutorialPaint.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(TutorialPaint)

}  // namespace nf
