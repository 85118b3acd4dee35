#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace nf {

// Factories of Base by type name. Types register from static initialisers of any library, so owners
// keep their registry in a function-local static. The first factory of a name is kept; a later one
// (or an empty one) is refused with an error naming the registry.
template <class Base>
class NameRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    explicit NameRegistry(std::string registryName) : m_Name(std::move(registryName)) {}

    bool Register(const std::string& typeName, Factory factory) {
        bool added = false;
        {
            std::lock_guard lock(m_Mutex);
            added = factory && m_Factories.emplace(typeName, std::move(factory)).second;
        }
        if (!added) Log::Error("{}: {} has no factory or is already registered; kept the first", m_Name, typeName);
        return added;
    }
    template <class T>
    bool Register() {
        return Register(T::StaticTypeName(), [] { return std::make_unique<T>(); });
    }

    // Null when the name is unknown.
    std::unique_ptr<Base> Create(const std::string& typeName) const {
        Factory factory;
        {
            std::lock_guard lock(m_Mutex);
            auto it = m_Factories.find(typeName);
            if (it == m_Factories.end()) return nullptr;
            factory = it->second;
        }
        return factory();
    }
    bool Has(const std::string& typeName) const {
        std::lock_guard lock(m_Mutex);
        return m_Factories.count(typeName) != 0;
    }
    std::vector<std::string> TypeNames() const {
        std::lock_guard lock(m_Mutex);
        std::vector<std::string> names;
        names.reserve(m_Factories.size());
        for (const auto& entry : m_Factories) names.push_back(entry.first);
        return names;
    }

private:
    std::string m_Name;
    mutable std::mutex m_Mutex;
    std::map<std::string, Factory> m_Factories;
};

}  // namespace nf
