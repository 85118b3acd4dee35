/*
 * Runs whole engine hosts against a small content folder and checks what they do at start, per
 * frame and at their end. A test registers a start scene, hooks or driver sections through static
 * calls, then builds a host, starts it and steps it with Frame; the start screen shows up on the
 * navigator's stack only once frames run. Preferences, the log, the clock and the random numbers
 * are reached through process-wide access points that a host sets up, so the order in which hosts
 * are built and destroyed matters throughout.
 */
#include "engine/host/EngineHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/navigation/ScreenNavigator.h"

namespace nf {
namespace {

namespace fs = std::filesystem;

// The fixed seed makes runs repeatable. The data folder stays unset here, and tests that look at
// files on disk fill it in themselves.
EngineHostSettings TestSettings() {
    EngineHostSettings s;
    s.contentDir = NF_SOURCE_DIR "/tests/engine/host/content";
    s.seed = 11;
    return s;
}

// Tells whether a line of this level, logged at or after index from, begins with the given text.
// rfind with position 0 can match only at the start, so "no start scene" would not match
// "EngineHost: no start scene".
bool Logged(uint64_t from, LogLevel level, const std::string& start) {
    for (const LogLine& line : Log::LinesSince(from))
        if (line.level == level && line.text.rfind(start, 0) == 0) return true;
    return false;
}

class EngineHostTest : public ::testing::Test {
protected:
    // Registrations are static and outlive the host, so one left behind would leak into the next
    // test; the test of a start without a scene depends on finding none. A host local to a test
    // body is already destroyed when this runs.
    void TearDown() override { EngineHost::ClearGameRegistration(); }
};

TEST_F(EngineHostTest, TheGameRegistersItsStartScreenAndPersistentObjects) {
    std::vector<std::string> order;
    EngineHost::SetStartScene("DriverTest");
    EngineHost::AddStartupHook([&](EngineHost& host) {
        order.push_back("hook");
        GameObject* services = host.world().CreateGameObject("Services");
        host.world().DontDestroyOnLoad(services);
        EXPECT_TRUE(host.navigator().stack().empty()) << "hooks run before the first screen";
        return true;
    });
    EngineHost host(TestSettings());
    ASSERT_TRUE(host.Start());
    EXPECT_EQ(order, std::vector<std::string>{"hook"});
    // Start alone does not put the screen on the stack that is compared next; a frame has to run
    // first.
    host.Frame();
    EXPECT_EQ(host.navigator().stack(), std::vector<std::string>{"DriverTest"});
    EXPECT_TRUE(host.world().Find("Services"));
    EXPECT_TRUE(host.world().IsKeptAcrossScreens(host.world().Find("Services")));
}

// A standing section is asked with its host's world, also while a newer world exists; nullopt leaves it out.
TEST_F(EngineHostTest, StandingDriverSectionsAnswerForTheirHostsWorld) {
    EngineHost::SetStartScene("DriverTest");
    EngineHost::AddDriverSection("where", [](World& world) -> std::optional<nlohmann::json> {
        // The navigator is looked up in the world handed in, and a world without one answers with
        // an empty list of screens.
        const auto* navigator = world.GetSystem<ScreenNavigator>();
        const std::vector<std::string> screens = navigator ? navigator->stack() : std::vector<std::string>{};
        return nlohmann::json{{"frame", world.time().frameCount}, {"screens", screens}};
    });
    EngineHost::AddDriverSection("absent", [](World&) { return std::optional<nlohmann::json>(); });
    EngineHost host(TestSettings());
    ASSERT_TRUE(host.Start());
    for (int i = 0; i < 3; ++i) host.Frame();
    // This world has run one frame and shows no screen, so a section answered from the newest
    // world could not give the frame 3 and the DriverTest screen expected below.
    World newer;
    newer.Frame();
    nlohmann::json state = nlohmann::json::object();
    DriverState::Of(host.world()).Fill(state);
    EXPECT_EQ(state["where"], (nlohmann::json{{"frame", 3}, {"screens", {"DriverTest"}}}));
    EXPECT_FALSE(state.contains("absent"));
}

TEST_F(EngineHostTest, AStartWithoutAUsableSceneFailsAndSaysWhy) {
    EngineHost host(TestSettings());
    // Taken before the first start, so lines logged by earlier tests cannot satisfy the checks.
    const uint64_t from = Log::NextIndex();
    EXPECT_FALSE(host.Start());
    EXPECT_TRUE(Logged(from, LogLevel::Error, "EngineHost: no start scene"));
    // A name passed to Start needs no registration; the failure now comes from the scene lookup
    // instead of the missing start scene.
    EXPECT_FALSE(host.Start("Missing"));
    EXPECT_TRUE(Logged(from, LogLevel::Error, "Scene not found: Scenes/Missing.json"));
    // Seen from the Scenes folder this path leads back to DriverTest, which exists, so the refusal
    // comes from the form of the name and not from a missing file.
    EXPECT_FALSE(host.Start("../Scenes/DriverTest")) << "a scene name may not leave the content";
    // Running a frame after the failed starts shows that none of them left a screen waiting to
    // open.
    host.Frame();
    EXPECT_TRUE(host.navigator().stack().empty());
}

TEST_F(EngineHostTest, AFailingStartupHookStopsTheStartBeforeAnyScreen) {
    std::vector<std::string> order;
    EngineHost::SetStartScene("DriverTest");
    EngineHost::AddStartupHook([&](EngineHost&) {
        order.push_back("first");
        // A false return fails the whole start, and hooks registered later are not run: order ends
        // up holding "first" alone.
        return false;
    });
    EngineHost::AddStartupHook([&](EngineHost&) {
        order.push_back("second");
        return true;
    });
    EngineHost host(TestSettings());
    EXPECT_FALSE(host.Start());
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    host.Frame();
    EXPECT_TRUE(host.navigator().stack().empty());
}

TEST_F(EngineHostTest, PreferencesAndLogLiveInTheDataFolder) {
    const fs::path dir = fs::temp_directory_path() / ("nf-host-" + std::to_string(::getpid())) / "data";
    // The parent goes as well, so the host begins without its data folder and has to create it.
    fs::remove_all(dir.parent_path());
    {
        EngineHostSettings s = TestSettings();
        s.dataDir = dir;
        EngineHost host(std::move(s));
        EXPECT_EQ(Preferences::Instance().file(), dir / EngineHost::kPreferencesFile);
        // Nothing here calls Save or Flush; the value reaches the file because the host ends with
        // this block.
        Preferences::Instance().SetInt("HasPlayed", 1);
        Log::Info("host test line");
    }
    // A separate Preferences object reads the file, so the check does not lean on what the shared
    // instance still has in memory.
    EXPECT_EQ(Preferences(dir / EngineHost::kPreferencesFile).GetInt("HasPlayed"), 1) << "saved when the host ends";
    std::ifstream log(dir / EngineHost::kLogFile);
    const std::string text{std::istreambuf_iterator<char>(log), {}};
    EXPECT_NE(text.find("host test line"), std::string::npos);
    {
        EngineHostSettings s = TestSettings();
        s.dataDir = dir;
        EngineHost again(std::move(s));
        EXPECT_EQ(Preferences::Instance().GetInt("HasPlayed"), 1) << "the next run reads them back";
    }
    fs::remove_all(dir.parent_path());
}

// A second host on a data folder another one holds keeps to memory: it does not start, and the first
// one's store stays as it was (the log is the process's: the kill test shows a second process leaves it).
TEST_F(EngineHostTest, ASecondHostOnADataFolderIsRefusedAndTouchesNothing) {
    const fs::path dir = fs::temp_directory_path() / ("nf-host-two-" + std::to_string(::getpid())) / "data";
    fs::remove_all(dir.parent_path());
    const fs::path store = dir / EngineHost::kPreferencesFile;
    const auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EngineHost::SetStartScene("DriverTest");
    {
        EngineHostSettings s = TestSettings();
        s.dataDir = dir;
        EngineHost first(std::move(s));
        EXPECT_TRUE(first.dataFolderRefusal().empty());
        Preferences::Instance().SetInt("gems", 28);
        // Written out now so that the copy read next already holds 28 gems and can serve as the
        // reference.
        first.Flush();
        const std::string stored = read(store);
        {
            EngineHostSettings again = TestSettings();
            again.dataDir = dir;
            EngineHost second(std::move(again));
            EXPECT_NE(second.dataFolderRefusal().find("another copy of the game"), std::string::npos)
                << second.dataFolderRefusal();
            EXPECT_FALSE(second.Start());
            EXPECT_TRUE(Preferences::Instance().file().empty()) << "the second host keeps to memory";
            // Set while the second host's memory store is the current one. Had it reached the
            // disk, the comparison below would fail and the last host would read 12 instead of 28.
            Preferences::Instance().SetInt("gems", 12);
        }
        EXPECT_EQ(read(store), stored);
    }
    EngineHostSettings s = TestSettings();
    s.dataDir = dir;
    // Built only after the block above has closed, because the first host holds the folder until
    // it is destroyed.
    EngineHost next(std::move(s));
    EXPECT_TRUE(next.dataFolderRefusal().empty()) << "the first host's end released the folder";
    EXPECT_EQ(Preferences::Instance().GetInt("gems"), 28);
    fs::remove_all(dir.parent_path());
}

// The saves of a frame are written once, at its end; the write is on the disk once the top screen changed.
TEST_F(EngineHostTest, TheSavesOfAFrameAreWrittenAtItsEndAndSyncedWhenTheScreenChanges) {
    const fs::path dir = fs::temp_directory_path() / ("nf-host-saves-" + std::to_string(::getpid())) / "data";
    fs::remove_all(dir.parent_path());
    EngineHost::SetStartScene("DriverTest");
    EngineHostSettings s = TestSettings();
    s.dataDir = dir;
    EngineHost host(std::move(s));
    ASSERT_TRUE(host.Start());
    // The start screen may need several frames to come up; the limit of ten makes a screen that
    // never appears a failure instead of an endless loop.
    for (int i = 0; i < 10 && !host.navigator().top(); ++i) host.Frame();
    ASSERT_TRUE(host.navigator().top());
    // Writes left over from the start go out here, before the counts are taken, so the differences
    // below belong to this test's saves.
    host.Flush();

    const Preferences::DiskCounts before = Preferences::diskCounts();
    // Fifteen saves within one frame each report success, yet the counts below show one write,
    // carrying the last value, 15.
    for (int gems = 1; gems <= 15; ++gems) {
        Preferences::Instance().SetInt("gems", gems);
        EXPECT_TRUE(Preferences::Instance().Save());
    }
    // Reading 0 means the key is not in the file yet.
    EXPECT_EQ(Preferences(dir / EngineHost::kPreferencesFile).GetInt("gems"), 0) << "not written before the frame ends";
    host.Frame();
    EXPECT_EQ(Preferences::diskCounts().writes - before.writes, 1u);
    EXPECT_EQ(Preferences(dir / EngineHost::kPreferencesFile).GetInt("gems"), 15);

    // Kept to recognise the change: the popup is added at once but may take some frames to become
    // the top screen.
    const auto* shown = host.navigator().top();
    host.navigator().Add("DriverPopup");
    for (int i = 0; i < 10 && host.navigator().top() == shown; ++i) host.Frame();
    ASSERT_NE(host.navigator().top(), shown);
    // Counted from before the saves, so this also shows that the write at the frame's end did not
    // add syncs of its own beyond these two.
    EXPECT_EQ(Preferences::diskCounts().syncs - before.syncs, 2u) << "the file and its folder, once";
    fs::remove_all(dir.parent_path());
}

TEST_F(EngineHostTest, SeedAndClockAreTheOnesGiven) {
    std::vector<int> first, second;
    // Each pass builds and destroys its own host, so the second one has to seed the generator
    // afresh to repeat the five draws of the first.
    for (auto* draws : {&first, &second}) {
        EngineHostSettings s = TestSettings();
        s.clockStart = MakeLocalTime(2026, 3, 10, 15, 0, 0);
        EngineHost host(std::move(s));
        EXPECT_EQ(host.seed(), 11u);
        ASSERT_TRUE(host.settableClock());
        // No frame has run yet, so the clock must still stand exactly at its start time.
        EXPECT_EQ(LocalClock::Now(), MakeLocalTime(2026, 3, 10, 15, 0, 0));
        for (int i = 0; i < 5; ++i) draws->push_back(Random::Range(0, 1000000));
    }
    EXPECT_EQ(first, second);

    EngineHostSettings s = TestSettings();
    // Without a seed the host chooses one and logs it, which lets a run be repeated by passing
    // that number.
    s.seed.reset();
    const uint64_t from = Log::NextIndex();
    EngineHost host(std::move(s));
    EXPECT_FALSE(host.settableClock()) << "the system clock runs unless a settable one is asked for";
    EXPECT_TRUE(Logged(from, LogLevel::Info, "Random seed " + std::to_string(host.seed())));
}

}  // namespace
}  // namespace nf
