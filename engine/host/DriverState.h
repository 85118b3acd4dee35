#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace nf {

// Named sections that game code adds to the automation driver's state answer ("game" while a level
// is on screen, "analytics" from the service stand-ins, ...). A provider answers its section, or
// nullopt to leave it out of this answer. A provider replaces a built-in section of the same name.
class DriverState {
public:
    using Provider = std::function<std::optional<nlohmann::json>()>;

    static void RegisterProvider(const std::string& name, Provider provider);
    static void UnregisterProvider(const std::string& name);
    static bool HasProvider(const std::string& name);
    // Sets state[name] for every provider that answers, in registration order. A provider that
    // throws gets its section replaced by {"error": "..."} so one faulty section cannot break the answer.
    static void Fill(nlohmann::json& state);
    static std::vector<std::string> ProviderNames();

    // A float as answers carry it: its shortest decimal form (0.3f reads 0.3, not 0.30000001192...).
    static nlohmann::json Number(float value);
};

}  // namespace nf
