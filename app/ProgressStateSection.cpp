#include "app/ProgressStateSection.h"

#include "data/GamePreferences.h"
#include "engine/host/EngineHost.h"

namespace nf {

void RegisterProgressStateSection() {
    EngineHost::AddDriverSection("user", [](World&) -> std::optional<nlohmann::json> {
        const std::string document = GamePreferences::Get(StoredKeys::ProgressDocument);
        if (document.empty()) return nlohmann::json(nullptr);
        nlohmann::json parsed = nlohmann::json::parse(document, nullptr, false);
        return parsed.is_discarded() ? nlohmann::json(nullptr) : parsed;
    });
}

}  // namespace nf
