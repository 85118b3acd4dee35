#include "engine/host/DriverState.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <utility>

namespace nf {

namespace {
std::vector<std::pair<std::string, DriverState::Provider>>& Providers() {
    static std::vector<std::pair<std::string, DriverState::Provider>> providers;
    return providers;
}
}  // namespace

void DriverState::RegisterProvider(const std::string& name, Provider provider) {
    auto& all = Providers();
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.first == name; });
    if (it != all.end())
        it->second = std::move(provider);
    else
        all.emplace_back(name, std::move(provider));
}

void DriverState::UnregisterProvider(const std::string& name) {
    std::erase_if(Providers(), [&](const auto& p) { return p.first == name; });
}

bool DriverState::HasProvider(const std::string& name) {
    const auto& all = Providers();
    return std::any_of(all.begin(), all.end(), [&](const auto& p) { return p.first == name; });
}

void DriverState::Fill(nlohmann::json& state) {
    for (const auto& [name, provider] : Providers()) {
        try {
            if (std::optional<nlohmann::json> section = provider()) state[name] = std::move(*section);
        } catch (const std::exception& e) {
            state[name] = {{"error", std::string("state provider '") + name + "' failed: " + e.what()}};
        }
    }
}

nlohmann::json DriverState::Number(float value) {
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

std::vector<std::string> DriverState::ProviderNames() {
    std::vector<std::string> names;
    for (const auto& [name, provider] : Providers()) names.push_back(name);
    return names;
}

}  // namespace nf
