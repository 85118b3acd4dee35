#include "engine/core/ComponentRegistry.h"

#include <mutex>

#include "engine/core/Log.h"

namespace nf {

namespace {

// Function-local, so that registrations from static initialisers of any library find it built.
struct RegistryState {
    std::mutex mutex;
    std::map<std::string, ComponentRegistry::Factory> factories;

    static RegistryState& Get() {
        static RegistryState state;
        return state;
    }
};

}  // namespace

bool ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    RegistryState& state = RegistryState::Get();
    bool added = false;
    {
        std::lock_guard lock(state.mutex);
        added = factory && state.factories.emplace(typeName, std::move(factory)).second;
    }
    if (!added) Log::Error("ComponentRegistry: " + typeName + " has no factory or is already registered; kept the first");
    return added;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    Factory factory;
    {
        RegistryState& state = RegistryState::Get();
        std::lock_guard lock(state.mutex);
        auto it = state.factories.find(typeName);
        if (it == state.factories.end()) return nullptr;
        factory = it->second;
    }
    return factory();
}

bool ComponentRegistry::Has(const std::string& typeName) {
    RegistryState& state = RegistryState::Get();
    std::lock_guard lock(state.mutex);
    return state.factories.count(typeName) != 0;
}

std::vector<std::string> ComponentRegistry::TypeNames() {
    RegistryState& state = RegistryState::Get();
    std::lock_guard lock(state.mutex);
    std::vector<std::string> names;
    names.reserve(state.factories.size());
    for (const auto& [name, factory] : state.factories) names.push_back(name);
    return names;
}

}  // namespace nf
