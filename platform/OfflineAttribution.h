#pragma once
#include <memory>
#include <string>

#include "platform/IAttribution.h"
#include "platform/ServiceEventLog.h"

namespace nf {

// The install-attribution SDK on this machine: its start goes to the service event log with the
// callback object's name and whether a developer key was given, never the key itself.
class OfflineAttribution final : public IAttribution {
public:
    explicit OfflineAttribution(std::shared_ptr<ServiceEventLog> log);

    void SetDeveloperKey(const std::string& developerKey) override;
    void Init(const std::string& developerKey, const std::string& callbackObjectName) override;

private:
    std::shared_ptr<ServiceEventLog> m_Log;
    bool m_KeySet = false;
};

}  // namespace nf
