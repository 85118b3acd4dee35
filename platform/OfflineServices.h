#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/DependencyStatus.h"
#include "platform/OfflineAdBehaviour.h"

namespace nf {

class MainThreadDispatcher;

// Installs the offline stand-ins of every outside service into Platform, the way a front end does at
// start-up: analytics, crash keys, social and attribution write to one service event log, kept in
// memory and appended to "<dataDir>/analytics.jsonl"; the ad network behaves as
// "<dataDir>/offline-ads.json" says; reminders are kept in "<dataDir>/reminders.json".
class OfflineServices {
public:
    static constexpr const char* kEventFile = "analytics.jsonl";

    struct Settings {
        std::optional<std::filesystem::path> dataDir;  // nullopt: the event log stays in memory
        // Where the social SDK completes its initialisation (it must outlive the services, or
        // Platform::Reset() first); null: at once.
        MainThreadDispatcher* dispatcher = nullptr;
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        std::chrono::milliseconds dependencyLatency{0};
        // nullopt: read by AttributionKeyReader from the environment or the user config file.
        std::optional<std::string> attributionDeveloperKey;
    };

    static void Install(const Settings& settings);
    // The ad behaviour the player set in the data folder (the defaults without one; a bad file is logged).
    static OfflineAdBehaviour AdBehaviour(const std::optional<std::filesystem::path>& dataDir);
};

}  // namespace nf
