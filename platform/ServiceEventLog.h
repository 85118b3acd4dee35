#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace nf {

// What the offline service stand-ins received, one JSON object per call: appended as a line to a file
// in the data folder, and kept in memory until someone takes it (the automation driver's state answer,
// tests). Every record has "channel" ("analytics", "crash_key", "social", "attribution") and "type".
// Safe to use from any thread.
class ServiceEventLog {
public:
    // Records not yet taken are capped; the oldest go first.
    static constexpr std::size_t kMaxPending = 1024;

    // In memory only.
    ServiceEventLog() = default;
    // Also appended to `file` (created with its folder). A file that cannot be opened is logged once and
    // the records stay in memory.
    explicit ServiceEventLog(const std::filesystem::path& file);

    void Append(nlohmann::json record);
    // The records appended since the previous call, oldest first.
    std::vector<nlohmann::json> TakePending();

private:
    std::mutex m_Mutex;
    std::optional<std::filesystem::path> m_File;
    std::ofstream m_Out;
    std::deque<nlohmann::json> m_Pending;
};

}  // namespace nf
