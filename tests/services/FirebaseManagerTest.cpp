/*
 * Checks that analytics events and crash keys pass through the manager only once its dependency
 * check has succeeded. The tests create the manager, complete the check by hand with a chosen
 * status, make calls and compare the records taken from each channel. Taking a channel also
 * empties it, so a later take holds just what was recorded since.
 */
#include <atomic>
#include <thread>

#include "ServicesFixture.h"

namespace nf::test {
namespace {

using FirebaseManagerTest = ServicesFixture;

// The full record expected for one game event. Records are compared whole, so an extra, missing or
// renamed field fails the test.
nlohmann::json GameEvent(const std::string& parameter, const std::string& value) {
    return {{"channel", "analytics"},
            {"type", "event"},
            {"name", "game_event_release"},
            {"parameter", parameter},
            {"value", value}};
}

TEST_F(FirebaseManagerTest, CallsBeforeTheDependencyCheckCompletesAreDroppedNotQueued) {
    FirebaseManager* manager = Create<FirebaseManager>("Firebase");
    FirebaseManager::LogGameEvent("win_MAIN", "1");
    manager->SetCustomKey("LastGameInfo", "series Main, collection 1, part 1");
    EXPECT_FALSE(FirebaseManager::FirebaseReady.load());

    CompleteCheck(DependencyStatus::Available);
    ASSERT_TRUE(FirebaseManager::FirebaseReady.load());
    EXPECT_NE(FirebaseManager::app, nullptr);
    // The check itself records one event. A queued early call would appear beside it as a second
    // record.
    const auto early = Take("analytics");
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0]["type"], "dependency_check");
    EXPECT_TRUE(Take("crash_key").empty());

    FirebaseManager::LogGameEvent("win_MAIN", "12");
    FirebaseManager::LogGameEvent("win_collection_MAIN", "3_2");
    manager->SetCustomKey("LastGameInfo", "series Main, collection 3, part 2");
    // Compares the order as well as the contents, and the values differ from the early call's "1",
    // so a late replay could not pass for these.
    EXPECT_EQ(Take("analytics"), (std::vector<nlohmann::json>{GameEvent("win_MAIN", "12"),
                                                               GameEvent("win_collection_MAIN", "3_2")}));
    EXPECT_EQ(Take("crash_key"), (std::vector<nlohmann::json>{{{"channel", "crash_key"},
                                                                {"type", "set"},
                                                                {"key", "LastGameInfo"},
                                                                {"value", "series Main, collection 3, part 2"}}}));
}

TEST_F(FirebaseManagerTest, AFailedCheckIsLoggedWithItsStatusAndKeepsEverythingOff) {
    FirebaseManager* manager = Create<FirebaseManager>("Firebase");
    CompleteCheck(DependencyStatus::UnavailableUpdaterequired);

    EXPECT_EQ(Logged(LogLevel::Error),
              (std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableUpdaterequired"}));
    EXPECT_FALSE(FirebaseManager::FirebaseReady.load());
    EXPECT_EQ(FirebaseManager::app, nullptr);
    // Discards what the check recorded, so the emptiness below speaks for the two calls alone.
    Take("analytics");
    FirebaseManager::LogGameEvent("win_DAILY", "2");
    manager->SetCustomKey("LastGameInfo", "series Daily, collection 1, part 2");
    EXPECT_TRUE(Take("analytics").empty());
    EXPECT_TRUE(Take("crash_key").empty());
}

TEST_F(FirebaseManagerTest, ReadinessSetOnTheWorkerThreadIsSeenByTheMainThread) {
    Create<FirebaseManager>("Firebase");
    // The wait ends when the worker is done, ready or not, so a check that never sets the flag fails here.
    std::atomic<bool> completed{false};
    std::thread completer([this, &completed] {
        CompleteCheck(DependencyStatus::Available);
        completed.store(true, std::memory_order_release);
    });
    // The flag is polled while the worker may still be inside the check, which is the hand-over
    // between threads under test.
    while (!FirebaseManager::FirebaseReady.load(std::memory_order_acquire) &&
           !completed.load(std::memory_order_acquire))
        std::this_thread::yield();
    // Joined before the assertion: a failed ASSERT returns from the test, and destroying a thread
    // that is still joinable ends the process. The worker also uses the local flag by reference.
    completer.join();
    // Read again because the loop may have ended on the worker's completion instead of on
    // readiness.
    ASSERT_TRUE(FirebaseManager::FirebaseReady.load(std::memory_order_acquire));
    FirebaseManager::LogGameEvent("change_character", "Character 2");
    // Looks at the last record, since the check's own event comes before it in the channel.
    EXPECT_EQ(Take("analytics").back(), GameEvent("change_character", "Character 2"));
}

TEST_F(FirebaseManagerTest, ALaterCopyDestroysItselfAndStartsNoSecondCheck) {
    FirebaseManager* first = Create<FirebaseManager>("Firebase");
    FirebaseManager* copy = Create<FirebaseManager>("Firebase (copy)");
    // Taken before the frame that destroys the copy, after which the raw pointer must not be used.
    Ref<GameObject> copyObject(&copy->gameObject());
    world.Frame();

    EXPECT_EQ(FirebaseManager::instance.Get(), first);
    EXPECT_TRUE(world.IsKeptAcrossScreens(&first->gameObject()));
    EXPECT_FALSE(copyObject);  // destroyed
    // Completed after the copy is gone; a check started by the copy as well would leave a second
    // record.
    CompleteCheck(DependencyStatus::Available);
    EXPECT_EQ(Take("analytics").size(), 1u);  // one dependency check
}

}  // namespace
}  // namespace nf::test
