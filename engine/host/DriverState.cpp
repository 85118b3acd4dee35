/*
 * Gathers named JSON sections from callbacks held in a vector, so they are asked in registration
 * order. Fill and Section both go through Answer, which turns a thrown std::exception into an
 * error section and passes nullopt on. Nothing is cached: each call asks the providers afresh.
 */
#include "engine/host/DriverState.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace nf {

DriverState& DriverState::Of(World& world) {
    if (DriverState* state = world.GetSystem<DriverState>()) return *state;
    return world.AddSystem<DriverState>();
}

void DriverState::RegisterProvider(const std::string& name, Provider provider) {
    // Replacing keeps the old position: after registering a, b and a again, the order is still a,
    // b.
    auto it = std::find_if(m_Providers.begin(), m_Providers.end(), [&](const auto& p) { return p.first == name; });
    if (it != m_Providers.end())
        it->second = std::move(provider);
    else
        m_Providers.emplace_back(name, std::move(provider));
}

void DriverState::UnregisterProvider(const std::string& name) {
    std::erase_if(m_Providers, [&](const auto& p) { return p.first == name; });
}

bool DriverState::HasProvider(const std::string& name) const {
    return std::any_of(m_Providers.begin(), m_Providers.end(), [&](const auto& p) { return p.first == name; });
}

std::optional<nlohmann::json> DriverState::Answer(const std::string& name, const Provider& provider) {
    try {
        return provider();
    } catch (const std::exception& e) {
        return nlohmann::json{{"error", std::string("state provider '") + name + "' failed: " + e.what()}};
    }
}

void DriverState::Fill(nlohmann::json& state) const {
    // A provider that answers nullopt leaves state[name] untouched, so a section already there
    // under that name stays.
    for (const auto& [name, provider] : m_Providers)
        if (std::optional<nlohmann::json> section = Answer(name, provider)) state[name] = std::move(*section);
}

std::optional<nlohmann::json> DriverState::Section(const std::string& name) const {
    const auto it = std::find_if(m_Providers.begin(), m_Providers.end(), [&](const auto& p) { return p.first == name; });
    if (it == m_Providers.end()) return std::nullopt;
    return Answer(name, it->second);
}

nlohmann::json DriverState::Number(float value) {
    // JSON has no NaN or infinity, so these become null.
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    // to_chars writes no terminating zero, hence the std::string for strtod, which picks the
    // double nearest the short digits: 0.1f gives "0.1", then 0.1.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

std::vector<std::string> DriverState::ProviderNames() const {
    std::vector<std::string> names;
    for (const auto& [name, provider] : m_Providers) names.push_back(name);
    return names;
}

}  // namespace nf
