#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/RotatingFile.h"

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
    // The file grows and rotates as the log's does ("analytics.1.jsonl" the newest older file).
    static constexpr std::size_t kFileMaxBytes = 4 * 1024 * 1024;
    static constexpr std::size_t kFileKeptFiles = 3;

    // Also appended to `file` (created with its folder), bounded on disk by `maxBytes` and `keptFiles`.
    // A file that cannot be opened, or anything but a regular file at the name (a folder, a FIFO: never
    // waited on), is logged once and the records stay in memory.
    explicit ServiceEventLog(const std::filesystem::path& file, std::size_t maxBytes = kFileMaxBytes,
                             std::size_t keptFiles = kFileKeptFiles);

    void Append(nlohmann::json record);
    // The records appended since the previous call, oldest first.
    std::vector<nlohmann::json> TakePending();

private:
    std::mutex m_Mutex;
    std::unique_ptr<RotatingFile> m_File;  // null: in memory only
    std::deque<nlohmann::json> m_Pending;
};

}  // namespace nf
