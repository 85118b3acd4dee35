/*
 * Logs the start of attribution with a flag for the key instead of its text.
 */
#include "platform/OfflineAttribution.h"

#include <utility>

namespace nf {

OfflineAttribution::OfflineAttribution(std::shared_ptr<ServiceEventLog> log) : m_Log(std::move(log)) {}

void OfflineAttribution::SetDeveloperKey(const std::string& developerKey) { m_KeySet = !developerKey.empty(); }

// The flag is true only if SetDeveloperKey came first and both calls received a non-empty key.
void OfflineAttribution::Init(const std::string& developerKey, const std::string& callbackObjectName) {
    m_Log->Append({{"channel", "attribution"},
                   {"type", "start"},
                   {"callbackObject", callbackObjectName},
                   {"developerKeySet", m_KeySet && !developerKey.empty()}});
}

}  // namespace nf
