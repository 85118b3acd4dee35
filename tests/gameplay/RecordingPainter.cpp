/*
 * Registers the painter so the component registry can create it.
 */
#include "RecordingPainter.h"

#include "engine/core/ComponentRegistry.h"

namespace nf::test {

NF_REGISTER_COMPONENT(RecordingPainter)

}  // namespace nf::test
