// The real game binary as a soak run: the bot plays headless from a fresh install through levels, the
// hub and the reward screens, and what it reports matches the progress the game stored.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "ChildProcess.h"
#include "ScratchFolder.h"
#include "engine/host/EngineHost.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The shortened soak's length: the first main collections and the first day's daily one.
constexpr int kFrames = 25000;

class AutoplaySoak : public ::testing::Test {
protected:
    // `extra` options; the data folder under the scratch folder (a fresh install when new).
    int RunSoak(int frames, const std::vector<std::string>& extra = {}, const std::string& data = "data");

    std::string ReadFile(const fs::path& file) const {
        std::ifstream f(file);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    test::ScratchFolder m_Scratch{"nf-autoplay-soak"};
    const fs::path& m_Dir = m_Scratch.path();
};

// Every part obtained in the stored progress document, over the collections of both series.
int ObtainedParts(const json& user) {
    int parts = 0;
    for (const char* series : {"main_series_progress", "daily_series_progress"})
        for (const auto& [id, collection] : user[series]["collection_progress"].items())
            parts += static_cast<int>(collection["obtained_parts"].size());
    return parts;
}

// The game headless with the bot from the data folder as it is; the exit code.
int AutoplaySoak::RunSoak(int frames, const std::vector<std::string>& extra, const std::string& data) {
    std::vector<std::string> args = {"--headless", "--autoplay", "--frames", std::to_string(frames), "--seed", "3",
                                     "--content", NF_CONTENT_DIR, "--data-dir", (m_Dir / data).string(), "--clock",
                                     "2026-03-10T15:00:00"};
    args.insert(args.end(), extra.begin(), extra.end());
    test::ChildProcess game(test::ChildProcess::BuiltProgram("app/nimbus-fold"), args, m_Dir / "stderr.txt");
    if (!game.started()) return -1;
    while (game.ReadLine(120)) {
    }
    return game.Wait(120);
}

// The shortened whole-game soak: from a fresh install through the first three main collections, each
// won part by part, sprayed on the hub, its chest room opened and its gift taken, with the roulette
// spun on the way, and the first day's daily collection played from the daily browser, painted and its
// bonus paid on the hub; not one error line.
TEST_F(AutoplaySoak, PlaysTheFirstCollectionsAndTheFirstDailyOneThroughHubChestsRouletteAndBonus) {
    ASSERT_EQ(RunSoak(kFrames), 0) << ReadFile(m_Dir / "stderr.txt");

    const std::string log = ReadFile(m_Dir / "data" / EngineHost::kLogFile);
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(
        log, summary,
        std::regex(R"(Autoplay: (\d+) levels won \((\d+) daily\), (\d+) collections painted, (\d+) daily collections )"
                   R"(completed, (\d+) chests opened, (\d+) roulettes, (\d+) gifts, (\d+) bonuses, (\d+) characters, )"
                   R"((\d+) gems, (\d+) browser visits \((\d+) main, (\d+) daily\), (\d+) detail screens, (\d+) days, )"
                   R"(coming soon: (none|main|daily|main, daily); (\d+) error lines, (\d+) restarts, )" +
                   std::to_string(kFrames) + R"( frames \([0-9.]+ s of game time, [0-9.]+ s\))")))
        << log;
    const auto figure = [&summary](int i) { return std::stoi(summary[i]); };
    const int won = figure(1);
    EXPECT_GE(figure(2), 3) << "the daily collection's levels";
    EXPECT_GE(figure(3), 4) << "collections 1 to 3 and the daily one sprayed on the hub";
    EXPECT_GE(figure(4), 1) << "a daily collection completed";
    EXPECT_GE(figure(5), 1) << "a chest room";
    EXPECT_GE(figure(6), 1) << "a roulette";
    EXPECT_GE(figure(7), 1) << "a mysterious gift";
    EXPECT_GE(figure(8), 1) << "the daily bonus";
    EXPECT_GE(figure(9), 2) << "a character won";
    EXPECT_GE(figure(13), 1) << "the daily browser";
    EXPECT_EQ(summary[16], "none") << "both series go on";
    EXPECT_EQ(figure(17), 0);
    EXPECT_EQ(figure(18), 0) << "the bot never had to start again";

    // Every win was saved before the way to the hub, so the stored parts are the wins; the summary's
    // characters and gems are the stored ones.
    const json prefs = json::parse(ReadFile(m_Dir / "data" / EngineHost::kPreferencesFile), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << "the preferences file is JSON";
    const json& stored = prefs["values"]["USER_DATA"];
    ASSERT_TRUE(stored.contains("text")) << prefs.dump();
    const json user = json::parse(stored["text"].get<std::string>(), nullptr, false);
    ASSERT_TRUE(user.is_object()) << stored.dump();
    EXPECT_EQ(ObtainedParts(user), won) << user.dump();
    EXPECT_EQ(user["unlocked_characters"].size(), std::stoul(summary[9])) << user.dump();
    EXPECT_EQ(user["gems"].get<int>(), figure(10)) << user.dump();
    for (const char* id : {"1", "2", "3"})
        EXPECT_TRUE(user["main_series_progress"]["collection_progress"][id]["is_paint_complete"]) << id << user.dump();
    EXPECT_TRUE(user["daily_series_progress"]["collection_progress"]["1"]["is_paint_complete"]) << user.dump();
    EXPECT_GE(user["available_daily_collection"].get<int>(), 1) << user.dump();
    // The bonus screen left its gems under "DailyBonus", and the hub paid them and cleared it.
    EXPECT_EQ(prefs["values"]["DailyBonus"], json({{"int", 0}})) << prefs.dump();
}

// The bot reads ids and role names, never the words: it plays the same game in any language.
TEST_F(AutoplaySoak, PlaysTheSameInEveryLanguage) {
    const auto summary = [this](const std::string& language) {
        EXPECT_EQ(RunSoak(kFrames, {"--language", language}, "data-" + language), 0) << ReadFile(m_Dir / "stderr.txt");
        const std::string log = ReadFile(m_Dir / ("data-" + language) / EngineHost::kLogFile);
        EXPECT_NE(log.find("Language: " + language), std::string::npos) << language;
        std::smatch found;
        // The figures, without the seconds it took.
        if (!std::regex_search(log, found, std::regex(R"(Autoplay: (\d+ levels won[^\n]*) \([0-9.]+ s of game time)")))
            return std::string("no summary in " + language);
        return found[1].str();
    };
    const std::string english = summary("en");
    EXPECT_NE(english.find(" 0 error lines"), std::string::npos) << english;
    for (const char* language : {"ru", "pl"}) EXPECT_EQ(summary(language), english) << language;
}

// Any error line while the bot plays fails the soak: exit code 1, the line quoted.
TEST_F(AutoplaySoak, AnErrorLineFailsTheSoak) {
    std::ofstream(m_Dir / "data" / EngineHost::kPreferencesFile)
        << R"({"version":1,"values":{"CLEARED_DATA":{"int":2},"USER_DATA":{"text":"[]"}}})";
    EXPECT_EQ(RunSoak(300), 1);
    const std::string stderrText = ReadFile(m_Dir / "stderr.txt");
    EXPECT_NE(stderrText.find(" error line(s); the first: \"User data: the stored progress under \"USER_DATA\" is not "
                              "a JSON object"),
              std::string::npos)
        << stderrText;
}

}  // namespace
}  // namespace nf
