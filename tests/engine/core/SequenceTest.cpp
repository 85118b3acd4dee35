/*
 * Checks when coroutine sequences resume and what ends them, by stepping a World frame by frame.
 * StartSequence runs a coroutine at once up to its first wait; from then on world.Frame() resumes
 * it when the wait is over. The coroutines of Runner append to its log as they go, so the entries,
 * their order and their absence show how far each one got. The delayed calls of Invoke are tested
 * on the same component.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace nf;

namespace {

class Runner : public Behaviour {
    NF_COMPONENT(Runner)
public:
    std::vector<std::string> log;
    Sequence CoGame(float s) {
        log.push_back("game-start");
        co_await Wait(s);
        log.push_back("game-end");
    }
    Sequence CoReal(float s) {
        co_await WaitRealtime(s);
        log.push_back("real-end");
    }
    Sequence CoInner() {
        log.push_back("inner-start");
        co_await NextFrame();
        log.push_back("inner-end");
    }
    Sequence CoOuter() {
        co_await CoInner();
        log.push_back("outer-after-inner");
    }
    Sequence CoAfterGame(float s) {
        co_await CoGame(s);
        log.push_back("outer-after-game");
    }
    // Waits a frame before it throws, so the exception comes up while the world resumes the
    // sequence and not inside StartSequence.
    Sequence CoFailingInner() {
        co_await NextFrame();
        throw std::runtime_error("inner broke");
    }
    Sequence CoOuterOfFailing() {
        co_await CoFailingInner();
        log.push_back("outer-went-on");
    }
    // Stopping from inside does not cut the running body short: it goes on to its next co_await
    // and is not resumed after that.
    Sequence CoSelfStop() {
        co_await NextFrame();
        StopAllSequences();
        log.push_back("after-stop-call");
        co_await NextFrame();
        log.push_back("never");
    }
};

// world must be declared before runner, because members are initialized in order and runner's
// initializer uses world.
struct SequenceFixture : ::testing::Test {
    World world;  // fixed 1/60 s steps
    Runner* runner = world.CreateGameObject("runner")->AddComponent<Runner>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }
};

}  // namespace

TEST_F(SequenceFixture, RunsUntilTheFirstWaitInsideStart) {
    runner->StartSequence(runner->CoGame(1));
    EXPECT_EQ(runner->log, (std::vector<std::string>{"game-start"}));
}

TEST_F(SequenceFixture, TimeScaleZeroStopsGameWaitsButNotRealWaits) {
    world.time().timeScale = 0;
    runner->StartSequence(runner->CoGame(0.5f));
    runner->StartSequence(runner->CoReal(0.5f));
    // 40 steps of 1/60 s are 0.67 s of real time, past the 0.5 s wait, while game time stands
    // still at scale 0.
    Frames(40);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"game-start", "real-end"}));
    world.time().timeScale = 1;
    // The game wait still has its full 0.5 s to go, which is 30 steps; one more is allowed for.
    Frames(31);
    EXPECT_EQ(runner->log.back(), "game-end");
}

TEST_F(SequenceFixture, GameWaitEndsOnTheFrameItsTimeIsReached) {
    runner->StartSequence(runner->CoGame(0.5f));
    // 0.5 s is 30 steps, so after 29 the log must still hold just "game-start".
    Frames(29);
    EXPECT_EQ(runner->log.size(), 1u);
    Frames(1);
    EXPECT_EQ(runner->log.back(), "game-end");
}

TEST_F(SequenceFixture, NestedSequenceResumesItsCaller) {
    runner->StartSequence(runner->CoOuter());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"inner-start"}));
    // One frame finishes the inner sequence and also carries the caller to its end; the return to
    // the caller costs no extra frame.
    Frames(1);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"inner-start", "inner-end", "outer-after-inner"}));
    EXPECT_EQ(world.RunningSequenceCount(), 0u);
}

// A sequence started while another world is the newest (and 2 s ahead) waits by its own world's clocks,
// in its own body and in the sequences it awaits.
TEST_F(SequenceFixture, WaitsAreTimedByTheOwnersWorld) {
    World ahead;
    // 120 steps of 1/60 s put this world at 2 s. A deadline taken from its clock would be 2.5 s
    // instead of 0.5 s, and "game-end" would be missing after frame 30.
    for (int i = 0; i < 120; ++i) ahead.Frame();
    runner->StartSequence(runner->CoOuter());
    runner->StartSequence(runner->CoAfterGame(0.5f));
    Frames(1);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"inner-start", "game-start", "inner-end", "outer-after-inner"}));
    Frames(29);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"inner-start", "game-start", "inner-end", "outer-after-inner",
                                                     "game-end", "outer-after-game"}));
}

TEST_F(SequenceFixture, AFailingNestedSequenceEndsItsCallerAndIsLogged) {
    Log::SetConsole(false);
    const uint64_t mark = Log::NextIndex();
    runner->StartSequence(runner->CoOuterOfFailing());
    Frames(2);
    EXPECT_TRUE(runner->log.empty()) << "the caller does not go on after the nested failure";
    EXPECT_EQ(world.RunningSequenceCount(), 0u);
    const auto lines = Log::LinesSince(mark);
    // The exception passes through two coroutines but is logged once.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Sequence failed: inner broke");
}

TEST_F(SequenceFixture, SequencesEndWithTheirOwner) {
    struct Case {
        const char* name;
        void (*end)(World&, Runner&);
    };
    const Case cases[] = {
        {"destroyed", [](World& w, Runner& r) { w.Destroy(&r.gameObject()); }},
        {"deactivated", [](World&, Runner& r) { r.gameObject().SetActive(false); }},
        {"stopped", [](World&, Runner& r) { r.StopAllSequences(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Runner* r = w.CreateGameObject("r")->AddComponent<Runner>();
        // In the "destroyed" case the Runner goes away, so its log is read below only if this
        // reference still finds it.
        Ref<Runner> ref(r);
        r->StartSequence(r->CoGame(0.1f));
        c.end(w, *r);
        w.Frame();
        EXPECT_EQ(w.RunningSequenceCount(), 0u);
        // 20 frames are 0.33 s, well past the 0.1 s wait, so a sequence that survived would have
        // logged "game-end".
        for (int i = 0; i < 20; ++i) w.Frame();
        if (ref) {
            EXPECT_EQ(ref->log, (std::vector<std::string>{"game-start"}));
        }
    }
}

TEST_F(SequenceFixture, ASequenceMayStopItself) {
    runner->StartSequence(runner->CoSelfStop());
    Frames(3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"after-stop-call"}));
    EXPECT_EQ(world.RunningSequenceCount(), 0u);
}

TEST_F(SequenceFixture, StopOneSequenceById) {
    // The wait is 6 steps long; without the stop, "game-end" would show within the 10 frames
    // below.
    SequenceId a = runner->StartSequence(runner->CoGame(0.1f));
    runner->StartSequence(runner->CoReal(0.1f));
    runner->StopSequence(a);
    Frames(10);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"game-start", "real-end"}));
}

TEST_F(SequenceFixture, DelayedCallsByNameCanBeCancelled) {
    int fired = 0, repeated = 0;
    runner->Invoke("a", 0.1f, [&] { ++fired; });
    // Adds 100 rather than 1, so a cancelled call that fires anyway cannot be mistaken for "a".
    runner->Invoke("b", 0.1f, [&] { fired += 100; });
    runner->InvokeRepeating("r", 0.1f, 0.1f, [&] { ++repeated; });
    runner->CancelInvoke("b");
    EXPECT_TRUE(runner->IsInvoking("a"));
    EXPECT_FALSE(runner->IsInvoking("b"));
    Frames(31);  // 0.5166 s
    EXPECT_EQ(fired, 1);
    // Due at 0.1, 0.2, 0.3, 0.4 and 0.5 s.
    EXPECT_EQ(repeated, 5);
    EXPECT_FALSE(runner->IsInvoking("a"));
    // Destroying the owner ends the repetition; 30 more frames would otherwise add about five
    // calls.
    world.Destroy(&runner->gameObject());
    Frames(30);
    EXPECT_EQ(repeated, 5);
}
