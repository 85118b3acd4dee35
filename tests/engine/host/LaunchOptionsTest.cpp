#include "engine/host/LaunchOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace nf {
namespace {

TEST(LaunchOptions, ReadsEveryOption) {
    auto r = LaunchOptions::Parse({"--headless", "--driver", "--content", "/c", "--data-dir", "/d", "--seed",
                                   "18446744073709551615", "--clock", "2026-03-10T15:00:00", "--scene", "Game",
                                   "--size", "720x1280"});
    ASSERT_TRUE(r.options) << r.error;
    const LaunchOptions& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.driver);
    EXPECT_EQ(o.contentDir, std::filesystem::path("/c"));
    EXPECT_EQ(o.dataDir, std::filesystem::path("/d"));
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.clock, MakeLocalTime(2026, 3, 10, 15, 0, 0));
    EXPECT_EQ(o.scene, "Game");
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_FALSE(o.frames);
}

TEST(LaunchOptions, ScreenshotRunsOneFrameUnlessTold) {
    auto defaulted = LaunchOptions::Parse({"--screenshot", "out.png"});
    ASSERT_TRUE(defaulted.options) << defaulted.error;
    EXPECT_EQ(defaulted.options->frames, 1);
    auto given = LaunchOptions::Parse({"--screenshot", "out.png", "--frames", "30"});
    ASSERT_TRUE(given.options) << given.error;
    EXPECT_EQ(given.options->frames, 30);
}

TEST(LaunchOptions, RejectsBadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::string errorMentions;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540x-960"}, "--size"},
        {{"--size", "99999x960"}, "--size"},
        {{"--frames", "0"}, "--frames"},
        {{"--clock", "2026-13-01T00:00:00"}, "--clock"},
        {{"--clock", "yesterday"}, "--clock"},
        {{"--content", ""}, "--content"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot"},
        {{"--driver", "--frames", "3"}, "--frames"},
        {{"--driver", "--screenshot", "a.png"}, "--screenshot"},
        {{"--headless", "--autoplay", "--driver"}, "--autoplay cannot be combined with --driver"},
    };
    for (const Case& c : cases) {
        auto r = LaunchOptions::Parse(c.args);
        EXPECT_FALSE(r.options) << c.args.front();
        EXPECT_NE(r.error.find(c.errorMentions), std::string::npos) << r.error;
    }
}

TEST(LaunchOptions, DataDirFollowsXdgThenHome) {
    EXPECT_EQ(DefaultDataDir("/x/data", "/home/p"), std::filesystem::path("/x/data/nimbus-fold"));
    EXPECT_EQ(DefaultDataDir("", "/home/p"), std::filesystem::path("/home/p/.local/share/nimbus-fold"));
    EXPECT_EQ(DefaultDataDir("relative/dir", "/home/p"), std::filesystem::path("/home/p/.local/share/nimbus-fold"));
    EXPECT_EQ(DefaultDataDir(nullptr, "/home/p"), std::filesystem::path("/home/p/.local/share/nimbus-fold"));
    EXPECT_FALSE(DefaultDataDir(nullptr, nullptr));
}

TEST(LaunchOptions, ContentDirPrefersGivenThenBesideTheProgram) {
    namespace fs = std::filesystem;
    const fs::path exe = fs::temp_directory_path() / ("nf-launch-" + std::to_string(::getpid()));
    fs::remove_all(exe);
    fs::create_directories(exe);
    EXPECT_EQ(ResolveContentDir(fs::path("/given"), exe, "/built-in"), fs::path("/given"));
    EXPECT_EQ(ResolveContentDir(std::nullopt, exe, "/built-in"), fs::path("/built-in"));
    fs::create_directories(exe / "content");
    EXPECT_EQ(ResolveContentDir(std::nullopt, exe, "/built-in"), exe / "content");
    fs::remove_all(exe);
}

}  // namespace
}  // namespace nf
