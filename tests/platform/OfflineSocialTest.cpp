/*
 * Checks when the offline social SDK finishes initialising and what it records. The SDK hands its
 * completion to a Post function; here PostedWork queues it, and RunAll stands in for the next
 * frame. Until then Init calls pile up their callbacks, and afterwards they are called straight
 * away. Without a Post function, initialisation finishes inside Init.
 */
#include "platform/OfflineSocial.h"

#include "PlatformTestSupport.h"

namespace nf::test {
namespace {

// Holds what the SDK posts until the test runs it, as the main-thread dispatcher does at the next frame.
struct PostedWork {
    std::vector<std::function<void()>> queue;
    OfflineSocial::Post Post() {
        // Keeps a pointer to this object, so it must stay in place for as long as the SDK may
        // post.
        return [this](std::function<void()> work) { queue.push_back(std::move(work)); };
    }
    void RunAll() {
        // The queue is emptied before anything runs, so work that posts more work fills the next
        // round and does not disturb this loop.
        auto due = std::move(queue);
        queue.clear();
        for (auto& work : due) work();
    }
};

class OfflineSocialTest : public PlatformTest {
protected:
    std::shared_ptr<ServiceEventLog> log = std::make_shared<ServiceEventLog>();
    PostedWork posted;
};

TEST_F(OfflineSocialTest, InitialisationCompletesWhenThePostedWorkRunsAndThenRunsEveryWaitingCallbackInOrder) {
    OfflineSocial sdk(log, posted.Post());
    std::vector<int> order;
    sdk.Init([&] { order.push_back(1); });
    sdk.Init([&] { order.push_back(2); });
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_EQ(posted.queue.size(), 1u);  // one initialisation for both requests

    posted.RunAll();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    sdk.Init([&] { order.push_back(3); });  // already initialised: at once
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(posted.queue.empty());
}

TEST_F(OfflineSocialTest, WithoutADispatcherInitialisationIsImmediate) {
    OfflineSocial sdk(log);
    bool called = false;
    sdk.Init([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(sdk.IsInitialized());
}

TEST_F(OfflineSocialTest, ActivationsAndAppEventsAreRecorded) {
    OfflineSocial sdk(log);
    // An empty callback is accepted, and the initialisation is still recorded as the first of the
    // four records.
    sdk.Init(nullptr);
    sdk.ActivateApp();
    sdk.LogAppEvent("win_MAIN12", 1.0f);
    sdk.LogAppEvent("plain", std::nullopt);

    const auto records = log->TakePending();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], nlohmann::json({{"channel", "social"}, {"type", "initialise"}}));
    EXPECT_EQ(records[1], nlohmann::json({{"channel", "social"}, {"type", "activate_app"}}));
    EXPECT_EQ(records[2],
              nlohmann::json({{"channel", "social"}, {"type", "app_event"}, {"name", "win_MAIN12"}, {"valueToSum", 1.0}}));
    // An event without a value has no valueToSum member at all, rather than a null or zero one.
    EXPECT_EQ(records[3], nlohmann::json({{"channel", "social"}, {"type", "app_event"}, {"name", "plain"}}));
}

TEST_F(OfflineSocialTest, ACompletionPostedByAReplacedSdkDoesNothing) {
    bool called = false;
    {
        // The SDK is gone when RunAll runs its queued completion, which must then neither call
        // back nor write a record.
        OfflineSocial sdk(log, posted.Post());
        sdk.Init([&] { called = true; });
    }
    posted.RunAll();
    EXPECT_FALSE(called);
    EXPECT_TRUE(log->TakePending().empty());
}

}  // namespace
}  // namespace nf::test
