#include "platform/ServiceEventLog.h"

#include "engine/core/Log.h"

namespace nf {

ServiceEventLog::ServiceEventLog(const std::filesystem::path& file, std::size_t maxBytes, std::size_t keptFiles)
    : m_File(std::make_unique<RotatingFile>(file, maxBytes, keptFiles)) {
    std::string problem;
    if (m_File->Open(problem)) return;
    Log::Error("Service event file {} cannot be opened ({}); events are kept in memory only", file.string(), problem);
    m_File.reset();
}

void ServiceEventLog::Append(nlohmann::json record) {
    // Texts reach here from content and callers; bytes that are not UTF-8 become U+FFFD, in the file and
    // in the kept record alike, so that neither this call nor a later dump of the record can throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    record = nlohmann::json::parse(line);
    std::lock_guard lock(m_Mutex);
    if (std::string problem; m_File && !m_File->Append(line, problem)) {
        Log::Error("Service event file {} could not be written ({}); later events are kept in memory only",
                   m_File->path().string(), problem);
        m_File.reset();
    }
    m_Pending.push_back(std::move(record));
    if (m_Pending.size() > kMaxPending) m_Pending.pop_front();
}

std::vector<nlohmann::json> ServiceEventLog::TakePending() {
    std::lock_guard lock(m_Mutex);
    std::vector<nlohmann::json> taken(std::make_move_iterator(m_Pending.begin()),
                                      std::make_move_iterator(m_Pending.end()));
    m_Pending.clear();
    return taken;
}

}  // namespace nf
