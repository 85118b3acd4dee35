/*
 * Checks the offline analytics SDK: its dependency check, which reports from a worker thread, and
 * the records it writes for events and crash keys. A CheckResult supplies the callback and keeps
 * what it was told; the test waits for its done flag before reading the rest. What the SDK
 * recorded is then taken from the shared ServiceEventLog and compared as whole JSON objects.
 */
#include "platform/OfflineAnalytics.h"

#include <atomic>
#include <optional>
#include <thread>

#include "PlatformTestSupport.h"

namespace nf::test {
namespace {

using namespace std::chrono_literals;

// What a dependency check reported, and on which thread.
struct CheckResult {
    // Stored last by the callback. The other two members are plain, so the test thread may read
    // them only after it has seen done become true.
    std::atomic<bool> done{false};
    DependencyStatus status = DependencyStatus::UnavailableOther;
    std::thread::id thread;

    IAnalytics::DependencyCheckDone Callback() {
        return [this](DependencyStatus s) {
            status = s;
            thread = std::this_thread::get_id();
            done.store(true);
        };
    }
};

class OfflineAnalyticsTest : public PlatformTest {
protected:
    std::shared_ptr<ServiceEventLog> log = std::make_shared<ServiceEventLog>();
};

TEST_F(OfflineAnalyticsTest, TheDependencyCheckReportsItsStatusFromAWorkerThread) {
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        SCOPED_TRACE(std::string(DependencyStatusName(status)));
        // Declared outside the SDK's scope because the worker's callback writes into it through a
        // raw pointer; it must outlive the SDK.
        CheckResult result;
        {
            // With the last setting true, the check is held until CompleteDependencyCheck, even at
            // a delay of 0ms. That makes the "not done yet" expectation below dependable rather
            // than a race.
            OfflineAnalytics sdk(log, {status, 0ms, true});
            sdk.CheckAndFixDependenciesAsync(result.Callback());
            EXPECT_FALSE(result.done.load());
            sdk.CompleteDependencyCheck(status);
            // No waiting loop is needed, as the callback has already run when
            // CompleteDependencyCheck returns.
            ASSERT_TRUE(result.done.load());
            EXPECT_EQ(sdk.DefaultApp() != nullptr, status == DependencyStatus::Available);
        }
        EXPECT_EQ(result.status, status);
        EXPECT_NE(result.thread, std::this_thread::get_id());
        const auto records = log->TakePending();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0], nlohmann::json({{"channel", "analytics"},
                                              {"type", "dependency_check"},
                                              {"status", DependencyStatusName(status)}}));
    }
}

TEST_F(OfflineAnalyticsTest, AnAutomaticCheckCompletesOnItsOwn) {
    CheckResult result;
    OfflineAnalytics sdk(log);
    sdk.CheckAndFixDependenciesAsync(result.Callback());
    // Polls up to 10000 times with at least 1 ms between tries, so a check that never completes
    // fails after ten seconds or more instead of hanging the run.
    for (int i = 0; i < 10000 && !result.done.load(); ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(result.done.load());
    EXPECT_EQ(result.status, DependencyStatus::Available);
    EXPECT_NE(sdk.DefaultApp(), nullptr);
}

TEST_F(OfflineAnalyticsTest, ACheckStillRunningWhenTheSdkGoesAwayReportsNothing) {
    CheckResult result;
    {
        // The one-hour delay ensures that the check is still pending at the closing brace.
        // Destruction must cancel it, leaving neither a callback nor a record.
        OfflineAnalytics sdk(log, {DependencyStatus::Available, 1h, false});
        sdk.CheckAndFixDependenciesAsync(result.Callback());
    }
    EXPECT_FALSE(result.done.load());
    EXPECT_TRUE(log->TakePending().empty());
}

TEST_F(OfflineAnalyticsTest, EventsAndCrashKeysAreRecordedWithTheirExactNamesAndValues) {
    OfflineAnalytics sdk(log);
    sdk.LogEvent("game_event_release", "win_MAIN", "12");
    sdk.SetCustomKey("LastGameInfo", "series Main, collection 3, part 2");

    const auto records = log->TakePending();
    ASSERT_EQ(records.size(), 2u);
    // The value stays the text "12"; a JSON number 12 would not compare equal.
    EXPECT_EQ(records[0], nlohmann::json({{"channel", "analytics"},
                                          {"type", "event"},
                                          {"name", "game_event_release"},
                                          {"parameter", "win_MAIN"},
                                          {"value", "12"}}));
    EXPECT_EQ(records[1], nlohmann::json({{"channel", "crash_key"},
                                          {"type", "set"},
                                          {"key", "LastGameInfo"},
                                          {"value", "series Main, collection 3, part 2"}}));
}

}  // namespace
}  // namespace nf::test
