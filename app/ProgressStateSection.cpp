#include "app/ProgressStateSection.h"

#include "data/GamePreferences.h"
#include "engine/core/StoredJson.h"
#include "engine/host/EngineHost.h"

namespace nf {

void RegisterProgressStateSection() {
    // A stored document that is not sane (too deep to answer without unbounded recursion, a member
    // twice) is answered as null, as one that does not parse.
    EngineHost::AddDriverSection("user", [](World&) -> std::optional<nlohmann::json> {
        const std::string document = GamePreferences::Get(StoredKeys::ProgressDocument);
        std::string reason;
        std::optional<nlohmann::json> parsed =
            document.empty() ? std::nullopt : ParseStoredJson<nlohmann::json>(document, reason);
        return parsed ? std::move(*parsed) : nlohmann::json(nullptr);
    });
}

}  // namespace nf
