/*
 * Registers the test components under their type names and defines the event list that Recorders
 * share.
 */
#include "TemplateTestComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace nf::test {

std::vector<std::string> Recorder::events;

NF_REGISTER_COMPONENT(Gauge)
NF_REGISTER_COMPONENT(EveryField)
NF_REGISTER_COMPONENT(Recorder)
NF_REGISTER_COMPONENT(Badge)

}  // namespace nf::test
