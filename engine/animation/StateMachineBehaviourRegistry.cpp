#include "engine/animation/StateMachineBehaviourRegistry.h"

#include <map>

namespace nf {

namespace {
std::map<std::string, StateMachineBehaviourRegistry::Factory>& Factories() {
    static std::map<std::string, StateMachineBehaviourRegistry::Factory> factories;
    return factories;
}
}  // namespace

bool StateMachineBehaviourRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
    return true;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool StateMachineBehaviourRegistry::Has(const std::string& typeName) { return Factories().count(typeName) > 0; }

}  // namespace nf
