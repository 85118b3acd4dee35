/*
 * Keeps component factories by type name in one NameRegistry shared by the whole program.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/NameRegistry.h"

namespace nf {

namespace {
NameRegistry<Component>& Registry() {
    // Built on first use because NF_REGISTER_COMPONENT registers during static initialisation,
    // whose order across source files is not fixed; a plain global might not be constructed yet.
    static NameRegistry<Component> registry("ComponentRegistry");
    return registry;
}
}  // namespace

bool ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    return Registry().Register(typeName, std::move(factory));
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    return Registry().Create(typeName);
}

bool ComponentRegistry::Has(const std::string& typeName) { return Registry().Has(typeName); }

std::vector<std::string> ComponentRegistry::TypeNames() { return Registry().TypeNames(); }

}  // namespace nf
