/*
 * Checks that work queued from other threads waits for Drain and then runs on the thread that
 * called it. Most tests call Drain directly, while the last one puts the dispatcher in a world and
 * lets the frame reach it. Order, queueing from inside a task, and a task that throws are each
 * covered.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"

using namespace nf;

TEST(MainThreadDispatcher, RunsWorkFromOtherThreadsOnDrainInQueueOrder) {
    MainThreadDispatcher dispatcher;
    // One list for each producer, because order is kept within a thread while the threads may
    // interleave freely.
    std::vector<std::vector<int>> seen(4);
    const auto mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < 250; ++i)
                dispatcher.Enqueue([&, t, i] {
                    // Tasks run inside Drain on a single thread, so the flag and the lists need no
                    // lock.
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    seen[t].push_back(i);
                });
        });
    // Joined before the drain, so the 4 times 250 tasks are in the queue by then.
    for (auto& p : producers) p.join();
    EXPECT_TRUE(seen[0].empty());  // nothing runs before the drain
    dispatcher.Drain();
    EXPECT_TRUE(allOnMain);
    for (const auto& perThread : seen) {
        ASSERT_EQ(perThread.size(), 250u);
        for (int i = 0; i < 250; ++i) EXPECT_EQ(perThread[i], i);
    }
}

TEST(MainThreadDispatcher, WorkQueuedWhileDrainingWaitsForTheNextDrain) {
    MainThreadDispatcher dispatcher;
    int runs = 0;
    dispatcher.Enqueue([&] {
        ++runs;
        // Queued while the first drain is running. Running it in that same drain would make the
        // count 2 too early, and work that keeps queueing itself could hold up a frame forever.
        dispatcher.Enqueue([&] { ++runs; });
    });
    dispatcher.Drain();
    EXPECT_EQ(runs, 1);
    dispatcher.Drain();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadDispatcher, FailingWorkIsLoggedAndTheRestStillRuns) {
    MainThreadDispatcher dispatcher;
    bool after = false;
    const uint64_t since = Log::NextIndex();
    // The exception must not leave Drain: it becomes one error line and the next task still runs.
    dispatcher.Enqueue([] { throw std::runtime_error("ad callback broke"); });
    dispatcher.Enqueue([&] { after = true; });
    dispatcher.Drain();
    EXPECT_TRUE(after);
    const auto lines = Log::LinesSince(since);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find("ad callback broke"), std::string::npos);
}

TEST(MainThreadDispatcher, DrainsInTheInputPhaseOfTheFrame) {
    World world;
    auto& dispatcher = world.AddSystem<MainThreadDispatcher>();
    int runs = 0;
    dispatcher.Enqueue([&] { ++runs; });
    // The Update phase must leave the queue alone. The whole frame below includes the input phase,
    // where the work runs.
    dispatcher.Step(FramePhase::Update);
    EXPECT_EQ(runs, 0);
    world.Frame();
    EXPECT_EQ(runs, 1);
}
