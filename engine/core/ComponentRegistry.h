#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NameRegistry.h"

namespace nf {

// Component types by name, for templates and the driver. Each component type registers once from
// its .cpp:  NF_REGISTER_COMPONENT(AudioManager)
class ComponentRegistry {
public:
    using Factory = NameRegistry<Component>::Factory;
    static bool Register(const std::string& typeName, Factory factory);
    template <class T>
    static bool Register() {
        return Register(T::StaticTypeName(), [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<Component> Create(const std::string& typeName);  // null when unknown
    static bool Has(const std::string& typeName);
    static std::vector<std::string> TypeNames();
};

#define NF_REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool nf_registered_##Type = ::nf::ComponentRegistry::Register<Type>();

}  // namespace nf
