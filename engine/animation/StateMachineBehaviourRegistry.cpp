/*
 * Forwards registration, creation and lookup of state behaviours to one registry shared by the
 * whole process.
 */
#include "engine/animation/StateMachineBehaviourRegistry.h"

#include "engine/core/NameRegistry.h"

namespace nf {

namespace {
NameRegistry<StateMachineBehaviour>& Registry() {
    // Built on first use, because registrations run from static initialisers of other .cpp files,
    // in an order the language leaves open.
    static NameRegistry<StateMachineBehaviour> registry("StateMachineBehaviourRegistry");
    return registry;
}
}  // namespace

bool StateMachineBehaviourRegistry::Register(const std::string& typeName, Factory factory) {
    return Registry().Register(typeName, std::move(factory));
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(const std::string& typeName) {
    return Registry().Create(typeName);
}

bool StateMachineBehaviourRegistry::Has(const std::string& typeName) { return Registry().Has(typeName); }

}  // namespace nf
