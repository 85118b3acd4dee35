/*
 * Registers a callback that reads and parses the stored text anew on each call, using the parse
 * form that gives a discarded value for malformed text instead of throwing.
 */
#include "app/ProgressStateSection.h"

#include "engine/host/EngineHost.h"
#include "engine/core/Preferences.h"

namespace nf {

void RegisterProgressStateSection() {
    EngineHost::AddDriverSection("user", [](World&) -> std::optional<nlohmann::json> {
        const std::string document = Preferences::Instance().GetString("USER_DATA");
        if (document.empty()) return nlohmann::json(nullptr);
        nlohmann::json parsed = nlohmann::json::parse(document, nullptr, false);
        return parsed.is_discarded() ? nlohmann::json(nullptr) : parsed;
    });
}

}  // namespace nf
