#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace nf {

// The world's named sections of the automation driver's state answer ("game" while a level is on
// screen, "analytics" from the service stand-ins, ...). A provider answers its section, or nullopt to
// leave it out of this answer. A provider replaces a built-in section of the same name. The game's
// standing sections come from EngineHost::AddDriverSection, which hands them the host's world; screens
// may add theirs while they run (registered on their world, they keep it).
class DriverState final : public WorldSystem {
public:
    using Provider = std::function<std::optional<nlohmann::json>()>;

    // The world's sections, added on first use.
    static DriverState& Of(World& world);

    void RegisterProvider(const std::string& name, Provider provider);
    void UnregisterProvider(const std::string& name);
    bool HasProvider(const std::string& name) const;
    // Sets state[name] for every provider that answers, in registration order. A provider that
    // throws gets its section replaced by {"error": "..."} so one faulty section cannot break the answer.
    void Fill(nlohmann::json& state) const;
    // One section as Fill would set it; nullopt when no provider of that name answers.
    std::optional<nlohmann::json> Section(const std::string& name) const;
    std::vector<std::string> ProviderNames() const;

    // A float as answers carry it: its shortest decimal form (0.3f reads 0.3, not 0.30000001192...).
    static nlohmann::json Number(float value);

private:
    static std::optional<nlohmann::json> Answer(const std::string& name, const Provider& provider);

    std::vector<std::pair<std::string, Provider>> m_Providers;
};

}  // namespace nf
