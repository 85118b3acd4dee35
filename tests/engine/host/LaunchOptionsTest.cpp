/*
 * Checks how the command line becomes launch options and how the data and content folders are
 * chosen. Parse yields either options or an outcome with a kind and a text, so the tests look at
 * the options after good input and at the outcome after help, version or an error. The folder
 * tests pass the environment values and the program's folder as arguments, which leaves the real
 * environment out of the result.
 */
#include "engine/host/LaunchOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace nf {
namespace {

TEST(LaunchOptions, ReadsEveryOption) {
    // The seed is the largest 64-bit unsigned value, 2^64 - 1, which a parser going through a
    // signed type would lose.
    auto r = LaunchOptions::Parse({"--headless", "--driver", "--content", "/c", "--data-dir", "/d", "--seed",
                                   "18446744073709551615", "--clock", "2026-03-10T15:00:00", "--scene", "Game",
                                   "--size", "720x1280", "--language", "pt-BR"});
    ASSERT_TRUE(r.options) << r.outcome.text;
    const LaunchOptions& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.driver);
    EXPECT_EQ(o.contentDir, std::filesystem::path("/c"));
    EXPECT_EQ(o.dataDir, std::filesystem::path("/d"));
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.clock, MakeLocalTime(2026, 3, 10, 15, 0, 0));
    EXPECT_EQ(o.scene, "Game");
    EXPECT_EQ(o.language, "pt-BR");
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    // The frame count stays unset unless it is given or a screenshot implies it.
    EXPECT_FALSE(o.frames);
}

TEST(LaunchOptions, ScreenshotRunsOneFrameUnlessTold) {
    auto defaulted = LaunchOptions::Parse({"--screenshot", "out.png"});
    ASSERT_TRUE(defaulted.options) << defaulted.outcome.text;
    // A screenshot without a frame count gets 1, so the run ends by itself; an explicit count, as
    // below, takes precedence.
    EXPECT_EQ(defaulted.options->frames, 1);
    auto given = LaunchOptions::Parse({"--screenshot", "out.png", "--frames", "30"});
    ASSERT_TRUE(given.options) << given.outcome.text;
    EXPECT_EQ(given.options->frames, 30);
}

TEST(LaunchOptions, TakesValuesAfterAnEqualsSign) {
    auto r = LaunchOptions::Parse({"--seed=5", "--size=540x960", "--headless", "--frames=3"});
    ASSERT_TRUE(r.options) << r.outcome.text;
    EXPECT_EQ(r.options->seed, 5u);
    EXPECT_EQ(r.options->width, 540);
    EXPECT_EQ(r.options->frames, 3);
    // A repeated option is no error: the later value wins, even when the two are written in
    // different forms.
    auto twice = LaunchOptions::Parse({"--scene", "Main", "--scene=Game"});
    ASSERT_TRUE(twice.options) << twice.outcome.text;
    EXPECT_EQ(twice.options->scene, "Game");
}

TEST(LaunchOptions, HelpAndVersionStopWithTheirText) {
    struct Case {
        std::vector<std::string> args;
        CommandLine::Outcome::Kind kind;
        std::string mentions;
    };
    // The row with two arguments shows that help is also honoured after another option. The other
    // texts sample the usage listing and the program's name with its version.
    const std::vector<Case> cases = {
        {{"--help"}, CommandLine::Outcome::Kind::Help, "--screenshot PATH"},
        {{"-h"}, CommandLine::Outcome::Kind::Help, "--seed N"},
        {{"--headless", "-h"}, CommandLine::Outcome::Kind::Help, "--autoplay"},
        {{"--version"}, CommandLine::Outcome::Kind::Version, std::string("nimbus-fold ") + CommandLine::Version()},
    };
    for (const Case& c : cases) {
        auto r = LaunchOptions::Parse(c.args);
        // Help and version give no options although they are not errors, so a caller has to look
        // at the outcome's kind to tell them apart.
        EXPECT_FALSE(r.options) << c.args.front();
        EXPECT_EQ(r.outcome.kind, c.kind) << c.args.front();
        EXPECT_NE(r.outcome.text.find(c.mentions), std::string::npos) << r.outcome.text;
    }
}

TEST(LaunchOptions, RejectsBadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::string errorMentions;
        std::string excludedBy = {};  // for a contradiction, the other option, which the error names as well
    };
    // The rows go from unknown options and missing values to malformed or out-of-range ones, then
    // to options that contradict each other. 18446744073709551616 is one more than a 64-bit seed
    // can hold, and "--seed= 5" fails on the space before the digit. The 1969 time lies one second
    // before the earliest one accepted. The last row is a plain word that belongs to no option.
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--seed"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--seed", "0x10"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--seed= 5"}, "--seed"},
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540x-960"}, "--size"},
        {{"--size", "99999x960"}, "--size"},
        {{"--size", "540x960x1"}, "--size"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "2.5"}, "--frames"},
        {{"--clock", "2026-13-01T00:00:00"}, "--clock"},
        {{"--clock", "yesterday"}, "--clock"},
        {{"--clock", "0000-01-01T00:00:00"}, "is not a time from 1970-01-01T00:00:00 to 9999-12-31T23:59:59"},
        {{"--clock", "1969-12-31T23:59:59"}, "is not a time from 1970-01-01T00:00:00"},
        {{"--content", ""}, "--content"},
        {{"--language", ""}, "--language"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot", "--headless"},
        {{"--driver", "--frames", "3"}, "--frames", "--driver"},
        {{"--driver", "--screenshot", "a.png"}, "--screenshot", "--driver"},
        {{"--headless", "--autoplay", "--driver"}, "--autoplay", "--driver"},
        {{"stray"}, "stray"},
    };
    for (const Case& c : cases) {
        auto r = LaunchOptions::Parse(c.args);
        EXPECT_FALSE(r.options) << c.args.front();
        EXPECT_EQ(r.outcome.kind, CommandLine::Outcome::Kind::Error) << c.args.front();
        EXPECT_NE(r.outcome.text.find(c.errorMentions), std::string::npos) << r.outcome.text;
        // Only the contradiction rows fill this in. For --headless with --screenshot the message
        // has to name both options and join them with "excludes".
        if (!c.excludedBy.empty()) {
            EXPECT_NE(r.outcome.text.find(c.excludedBy), std::string::npos) << r.outcome.text;
            EXPECT_NE(r.outcome.text.find(" excludes "), std::string::npos) << r.outcome.text;
        }
    }
}

TEST(LaunchOptions, DataDirFollowsXdgThenHome) {
    // The first argument counts only when it is an absolute path. An empty, relative or null one
    // falls back to .local/share under the home folder, and with neither value there is no default
    // at all.
    EXPECT_EQ(DefaultDataDir("/x/data", "/home/p"), std::filesystem::path("/x/data/nimbus-fold"));
    EXPECT_EQ(DefaultDataDir("", "/home/p"), std::filesystem::path("/home/p/.local/share/nimbus-fold"));
    EXPECT_EQ(DefaultDataDir("relative/dir", "/home/p"), std::filesystem::path("/home/p/.local/share/nimbus-fold"));
    EXPECT_EQ(DefaultDataDir(nullptr, "/home/p"), std::filesystem::path("/home/p/.local/share/nimbus-fold"));
    EXPECT_FALSE(DefaultDataDir(nullptr, nullptr));
}

TEST(LaunchOptions, ContentDirPrefersGivenThenBesideTheProgramThenTheInstalledShare) {
    namespace fs = std::filesystem;
    const fs::path prefix = fs::temp_directory_path() / ("nf-launch-" + std::to_string(::getpid()));
    const fs::path bin = prefix / "bin";
    fs::remove_all(prefix);
    fs::create_directories(bin);
    // A given folder is returned as it stands: the test never creates /given, so existence is not
    // a condition.
    EXPECT_EQ(ResolveContentDir(fs::path("/given"), bin), fs::path("/given"));
    // Neither candidate folder exists yet, so there is no answer; an empty program folder gives
    // none either.
    EXPECT_FALSE(ResolveContentDir(std::nullopt, bin));
    EXPECT_FALSE(ResolveContentDir(std::nullopt, fs::path()));
    // The installed share sits next to bin, so it is found by going up one level from the
    // program's folder.
    fs::create_directories(prefix / "share" / "nimbus-fold" / "content");
    EXPECT_EQ(ResolveContentDir(std::nullopt, bin), prefix / "share" / "nimbus-fold" / "content");
    // The folders are created from the least preferred to the most preferred. Both exist from here
    // on, so this result proves precedence and not mere presence.
    fs::create_directories(bin / "content");
    EXPECT_EQ(ResolveContentDir(std::nullopt, bin), bin / "content");
    fs::remove_all(prefix);
}

}  // namespace
}  // namespace nf
