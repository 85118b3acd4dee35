#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/IAnalytics.h"
#include "platform/ServiceEventLog.h"

namespace nf {

// The analytics and crash-report SDK on this machine: events and keys go to the service event log.
// Each dependency check really runs on a worker thread and reports `status` after `latency`; with
// `manualCompletion` it waits instead until CompleteDependencyCheck (tests that need to act while
// the check is still running). Without worker threads (kWorkerThreads) the check runs in the call.
class OfflineAnalytics final : public IAnalytics {
public:
    struct Settings {
        DependencyStatus status = DependencyStatus::Available;
        std::chrono::milliseconds latency{0};
        bool manualCompletion = false;
    };
    static constexpr const char* kDefaultAppName = "[DEFAULT]";

    explicit OfflineAnalytics(std::shared_ptr<ServiceEventLog> log);
    OfflineAnalytics(std::shared_ptr<ServiceEventLog> log, Settings settings);
    // Ends the checks still running (they then report nothing) and waits for their threads.
    ~OfflineAnalytics() override;

    void CheckAndFixDependenciesAsync(DependencyCheckDone done) override;
    std::shared_ptr<const AnalyticsApp> DefaultApp() const override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;

    // With manualCompletion: lets the checks report `status` (those started later at once), and waits
    // until the running ones have.
    void CompleteDependencyCheck(DependencyStatus status);

private:
    void RunCheck(DependencyCheckDone done);
    void JoinChecks();

    std::shared_ptr<ServiceEventLog> m_Log;
    Settings m_Settings;
    std::vector<std::thread> m_Checks;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Released = false;  // manual completion given
    bool m_Stopping = false;
    std::shared_ptr<const AnalyticsApp> m_App;
};

}  // namespace nf
