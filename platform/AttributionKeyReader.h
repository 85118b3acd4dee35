#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace nf {

// Finds the install-attribution developer key, a setting of the build that never lives in the
// repository: the environment variable NF_ATTRIBUTION_DEV_KEY, else "developer_key" in the user's
// config file ($XDG_CONFIG_HOME or ~/.config, then nimbus-fold/attribution.json). The key is a
// 22-character token of letters; anything else is refused. A config path holding something other than
// a regular file (a folder, a FIFO) is refused without waiting on it. The key itself is never logged.
class AttributionKeyReader {
public:
    static constexpr const char* kEnvironmentVariable = "NF_ATTRIBUTION_DEV_KEY";
    static constexpr const char* kConfigFile = "nimbus-fold/attribution.json";
    static constexpr std::size_t kKeyLength = 22;
    static constexpr std::size_t kMaxConfigBytes = 64 * 1024;

    struct Sources {
        std::optional<std::string> environmentValue;
        std::optional<std::filesystem::path> configFile;
    };

    // The sources of this process (its environment and home folder).
    static Sources FromProcess();
    // The key, or empty (with a warning naming the source) when none is set or it is malformed.
    static std::string Read(const Sources& sources);
    static bool IsWellFormed(const std::string& key);
};

}  // namespace nf
