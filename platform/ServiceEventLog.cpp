#include "platform/ServiceEventLog.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace nf {

ServiceEventLog::ServiceEventLog(const std::filesystem::path& file) : m_File(file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    m_Out.open(file, std::ios::app | std::ios::binary);
    if (!m_Out)
        Log::Error("Service event file {} cannot be opened ({}); events are kept in memory only",
                   file.string(), std::strerror(errno));
}

void ServiceEventLog::Append(nlohmann::json record) {
    // Texts reach here from content and callers; bytes that are not UTF-8 become U+FFFD, in the file and
    // in the kept record alike, so that neither this call nor a later dump of the record can throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    record = nlohmann::json::parse(line);
    std::lock_guard lock(m_Mutex);
    if (m_Out.is_open() && m_Out.good()) {
        m_Out << line << '\n';
        m_Out.flush();
        if (!m_Out)
            Log::Error("Service event file {} could not be written; later events are kept in memory only",
                       m_File->string());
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
