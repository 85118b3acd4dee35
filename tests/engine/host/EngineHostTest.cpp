/*
 * Takes a host through construction, start, frames and destruction, using the content folder kept
 * with these tests. The start scene, startup hooks and driver sections are registered through
 * static calls before Start, while seed, clock and data folder arrive in the settings given to the
 * constructor. Start reports failure by returning false, and the failure tests then run a frame to
 * show that no screen appears afterwards.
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

// The fixed seed makes random draws repeatable. Data folder and clock start keep their defaults,
// and a test that needs them sets them on its own copy.
EngineHostSettings TestSettings() {
    EngineHostSettings s;
    s.contentDir = NF_SOURCE_DIR "/tests/engine/host/content";
    s.seed = 11;
    return s;
}

// Searching with rfind from position 0 can match only at the start of the text, so a longer line
// beginning with the given words counts too. Taking from out of Log::NextIndex before the action
// keeps lines logged by earlier tests from matching.
bool Logged(uint64_t from, LogLevel level, const std::string& start) {
    for (const LogLine& line : Log::LinesSince(from))
        if (line.level == level && line.text.rfind(start, 0) == 0) return true;
    return false;
}

class EngineHostTest : public ::testing::Test {
protected:
    // The registration is static and outlives a host. Without this, a start scene set by one test
    // would still be there for the test that expects Start to fail for lack of one.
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
    host.Frame();
    EXPECT_EQ(host.navigator().stack(), std::vector<std::string>{"DriverTest"});
    EXPECT_TRUE(host.world().Find("Services"));
    EXPECT_TRUE(host.world().IsKeptAcrossScreens(host.world().Find("Services")));
}

// A standing section is asked with its host's world, also while a newer world exists; nullopt leaves it out.
TEST_F(EngineHostTest, StandingDriverSectionsAnswerForTheirHostsWorld) {
    EngineHost::SetStartScene("DriverTest");
    EngineHost::AddDriverSection("where", [](World& world) -> std::optional<nlohmann::json> {
        // The pointer is checked because a section can be asked about a world that has no
        // navigator; the screens are then an empty list.
        const auto* navigator = world.GetSystem<ScreenNavigator>();
        const std::vector<std::string> screens = navigator ? navigator->stack() : std::vector<std::string>{};
        return nlohmann::json{{"frame", world.time().frameCount}, {"screens", screens}};
    });
    EngineHost::AddDriverSection("absent", [](World&) { return std::optional<nlohmann::json>(); });
    EngineHost host(TestSettings());
    ASSERT_TRUE(host.Start());
    // The host's world runs three frames and the newer world one, so an answer taken from the
    // wrong world would show in the frame number.
    for (int i = 0; i < 3; ++i) host.Frame();
    World newer;
    newer.Frame();
    nlohmann::json state = nlohmann::json::object();
    DriverState::Of(host.world()).Fill(state);
    EXPECT_EQ(state["where"], (nlohmann::json{{"frame", 3}, {"screens", {"DriverTest"}}}));
    EXPECT_FALSE(state.contains("absent"));
}

TEST_F(EngineHostTest, AStartWithoutAUsableSceneFailsAndSaysWhy) {
    EngineHost host(TestSettings());
    // Taken before the first Start, so both log checks below cover the messages of these calls.
    const uint64_t from = Log::NextIndex();
    EXPECT_FALSE(host.Start());
    EXPECT_TRUE(Logged(from, LogLevel::Error, "EngineHost: no start scene"));
    EXPECT_FALSE(host.Start("Missing"));
    EXPECT_TRUE(Logged(from, LogLevel::Error, "Scene not found: Scenes/Missing.json"));
    EXPECT_FALSE(host.Start("../Scenes/DriverTest")) << "a scene name may not leave the content";
    host.Frame();
    EXPECT_TRUE(host.navigator().stack().empty());
}

TEST_F(EngineHostTest, AFailingStartupHookStopsTheStartBeforeAnyScreen) {
    std::vector<std::string> order;
    EngineHost::SetStartScene("DriverTest");
    EngineHost::AddStartupHook([&](EngineHost&) {
        order.push_back("first");
        return false;
    });
    // This hook would succeed, so its absence from order shows that the first false ends the run
    // of hooks.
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
    // The process id keeps simultaneous runs apart. Removing the parent clears the whole tree, so
    // data does not exist yet when the first host is built.
    const fs::path dir = fs::temp_directory_path() / ("nf-host-" + std::to_string(::getpid())) / "data";
    fs::remove_all(dir.parent_path());
    {
        // The block destroys the host before the files are read, which matters because the
        // preferences are expected on disk once it has ended.
        EngineHostSettings s = TestSettings();
        s.dataDir = dir;
        EngineHost host(std::move(s));
        EXPECT_EQ(Preferences::Instance().file(), dir / EngineHost::kPreferencesFile);
        Preferences::Instance().SetInt("HasPlayed", 1);
        Log::Info("host test line");
    }
    // A separate Preferences object reads the file, so the value comes from disk and not from the
    // shared instance.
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

TEST_F(EngineHostTest, SeedAndClockAreTheOnesGiven) {
    std::vector<int> first, second;
    // Each pass builds and destroys its own host with the same settings, so the second must start
    // the random sequence afresh to give the same five draws.
    for (auto* draws : {&first, &second}) {
        EngineHostSettings s = TestSettings();
        s.clockStart = MakeLocalTime(2026, 3, 10, 15, 0, 0);
        EngineHost host(std::move(s));
        EXPECT_EQ(host.seed(), 11u);
        ASSERT_TRUE(host.settableClock());
        EXPECT_EQ(LocalClock::Now(), MakeLocalTime(2026, 3, 10, 15, 0, 0));
        for (int i = 0; i < 5; ++i) draws->push_back(Random::Range(0, 1000000));
    }
    EXPECT_EQ(first, second);

    EngineHostSettings s = TestSettings();
    // With no seed given the host picks one, and the log must name the same number that seed()
    // returns. The log index is taken before construction because the line is written there.
    s.seed.reset();
    const uint64_t from = Log::NextIndex();
    EngineHost host(std::move(s));
    EXPECT_FALSE(host.settableClock()) << "the system clock runs unless a settable one is asked for";
    EXPECT_TRUE(Logged(from, LogLevel::Info, "Random seed " + std::to_string(host.seed())));
}

}  // namespace
}  // namespace nf
