#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/World.h"

using namespace nf;

namespace {

struct Counter : WorldSystem {
    explicit Counter(int start = 0) : value(start) {}
    void Step(FramePhase phase) override {
        if (phase == FramePhase::Update) ++value;
    }
    int value;
};
struct Gauge : WorldSystem {};
struct DerivedCounter : Counter {};
// Never added to any world: it has no slot.
struct NeverAdded : WorldSystem {};

}  // namespace

TEST(SystemTable, FindsEachAddedTypeInItsOwnWorldOnly) {
    World empty;
    EXPECT_EQ(empty.GetSystem<Counter>(), nullptr);
    EXPECT_EQ(empty.GetSystem<NeverAdded>(), nullptr);

    World first;
    Counter& counter = first.AddSystem<Counter>(5);
    Gauge& gauge = first.AddSystem<Gauge>();
    EXPECT_EQ(first.GetSystem<Counter>(), &counter);
    EXPECT_EQ(first.GetSystem<Gauge>(), &gauge);
    EXPECT_EQ(first.GetSystem<NeverAdded>(), nullptr);
    EXPECT_EQ(counter.ownerWorld(), &first);

    // Slots are shared by all worlds; a world holds only what was added to it.
    World second;
    DerivedCounter& derived = second.AddSystem<DerivedCounter>();
    EXPECT_EQ(second.GetSystem<DerivedCounter>(), &derived);
    EXPECT_EQ(second.GetSystem<Counter>(), nullptr);  // exact type only
    EXPECT_EQ(second.GetSystem<Gauge>(), nullptr);
    EXPECT_EQ(first.GetSystem<DerivedCounter>(), nullptr);
    EXPECT_EQ(empty.GetSystem<Gauge>(), nullptr);
}

TEST(SystemTable, TheLastAddedOfATypeIsFoundAndAllAreStepped) {
    World world;
    Counter& older = world.AddSystem<Counter>(0);
    Counter& newer = world.AddSystem<Counter>(100);
    EXPECT_EQ(world.GetSystem<Counter>(), &newer);
    world.Frame();
    EXPECT_EQ(older.value, 1);
    EXPECT_EQ(newer.value, 101);
}

TEST(SystemTable, SlotsTakenFromManyThreadsAreDistinctAndKept) {
    std::vector<std::atomic<std::size_t>> slots(64);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (auto& slot : slots) SystemSlot(slot);
        });
    for (auto& th : threads) th.join();
    std::set<std::size_t> distinct;
    for (auto& slot : slots) {
        const std::size_t value = slot.load();
        EXPECT_NE(value, 0u);
        EXPECT_EQ(SystemSlot(slot), value);  // a type keeps its slot
        distinct.insert(value);
    }
    EXPECT_EQ(distinct.size(), slots.size());
}

namespace {

// Records, as it is destroyed, whether its world still finds a Gauge and a Counter.
struct Farewell : WorldSystem {
    Farewell(bool& gaugeSeen, bool& counterSeen) : gauge(gaugeSeen), counter(counterSeen) {}
    ~Farewell() override {
        gauge = ownerWorld()->GetSystem<Gauge>() != nullptr;
        counter = ownerWorld()->GetSystem<Counter>() != nullptr;
    }
    bool& gauge;
    bool& counter;
};

}  // namespace

TEST(SystemTable, AWorldDestroysItsSystemsLastAddedFirstAndNeverHandsOutADestroyedOne) {
    bool gaugeSeen = false, counterSeen = true;
    {
        World world;
        world.AddSystem<Gauge>();
        world.AddSystem<Farewell>(gaugeSeen, counterSeen);
        world.AddSystem<Counter>();
    }
    EXPECT_TRUE(gaugeSeen);     // added before it: still alive
    EXPECT_FALSE(counterSeen);  // added after it: already gone, and not found
}
