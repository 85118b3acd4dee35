/*
 * Stands in for an analytics SDK: events and crash keys are appended to a shared log, and
 * dependency checks run on worker threads, where those exist, and end by calling back. The checks
 * share the settings, two flags and the app object under one mutex, and one condition variable
 * wakes them for release or shutdown. The app stays null until a check finishes with Available.
 * CompleteDependencyCheck and the destructor both set a flag, wake the waiters and then join.
 */
#include "platform/OfflineAnalytics.h"

#include <utility>

#include "platform/WorkerThreads.h"

namespace nf {

OfflineAnalytics::OfflineAnalytics(std::shared_ptr<ServiceEventLog> log) : OfflineAnalytics(std::move(log), Settings{}) {}

OfflineAnalytics::OfflineAnalytics(std::shared_ptr<ServiceEventLog> log, Settings settings)
    : m_Log(std::move(log)), m_Settings(settings) {}

OfflineAnalytics::~OfflineAnalytics() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    JoinChecks();
}

void OfflineAnalytics::JoinChecks() {
    // Joining also waits for the done callback, which runs on the check's own thread.
    for (std::thread& check : m_Checks) check.join();
    m_Checks.clear();
}

void OfflineAnalytics::CheckAndFixDependenciesAsync(DependencyCheckDone done) {
    if constexpr (!kWorkerThreads) {
        // No worker thread: the check runs here (its latency, when set, is waited here too).
        RunCheck(std::move(done));
        return;
    }
    m_Checks.emplace_back([this, done = std::move(done)]() mutable { RunCheck(std::move(done)); });
}

void OfflineAnalytics::RunCheck(DependencyCheckDone done) {
    DependencyStatus status;
    {
        std::unique_lock lock(m_Mutex);
        if (m_Settings.manualCompletion)
            m_Wake.wait(lock, [this] { return m_Released || m_Stopping; });
        else
            m_Wake.wait_for(lock, m_Settings.latency, [this] { return m_Stopping; });
        // Shutdown silences a check that is still waiting, but one already released by
        // CompleteDependencyCheck still reports while the destructor joins it.
        if (m_Stopping && !m_Released) return;
        status = m_Settings.status;
        if (status == DependencyStatus::Available && !m_App)
            m_App = std::make_shared<const AnalyticsApp>(AnalyticsApp{kDefaultAppName});
    }
    m_Log->Append({{"channel", "analytics"}, {"type", "dependency_check"}, {"status", DependencyStatusName(status)}});
    // Called with the mutex released, so the callback can use DefaultApp(), which locks the same
    // mutex.
    if (done) done(status);
}

void OfflineAnalytics::CompleteDependencyCheck(DependencyStatus status) {
    {
        std::lock_guard lock(m_Mutex);
        m_Settings.status = status;
        m_Released = true;
    }
    m_Wake.notify_all();
    JoinChecks();
}

std::shared_ptr<const AnalyticsApp> OfflineAnalytics::DefaultApp() const {
    std::lock_guard lock(m_Mutex);
    return m_App;
}

void OfflineAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    m_Log->Append({{"channel", "analytics"}, {"type", "event"}, {"name", name}, {"parameter", parameter}, {"value", value}});
}

void OfflineAnalytics::SetCustomKey(const std::string& key, const std::string& value) {
    m_Log->Append({{"channel", "crash_key"}, {"type", "set"}, {"key", key}, {"value", value}});
}

}  // namespace nf
