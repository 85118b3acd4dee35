// The real game binary as a soak run: the bot plays headless from a fresh install, level after level,
// and what it reports matches the progress the game stored.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include <unistd.h>

#include "ChildProcess.h"
#include "engine/host/EngineHost.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class AutoplaySoak : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() / ("nf-autoplay-soak-" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "data");
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    std::string ReadFile(const fs::path& file) const {
        std::ifstream f(file);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    fs::path m_Dir;
};

// Every part obtained in the stored progress document, over the collections of both series.
int ObtainedParts(const json& user) {
    int parts = 0;
    for (const char* series : {"main_series_progress", "daily_series_progress"})
        for (const auto& [id, collection] : user[series]["collection_progress"].items())
            parts += static_cast<int>(collection["obtained_parts"].size());
    return parts;
}

TEST_F(AutoplaySoak, PlaysLevelAfterLevelFromAFreshInstall) {
    test::ChildProcess game(test::ChildProcess::BuiltProgram("app/nimbus-fold"),
                            {"--headless", "--autoplay", "--frames", "6000", "--seed", "3", "--content", NF_CONTENT_DIR,
                             "--data-dir", (m_Dir / "data").string(), "--clock", "2026-03-10T15:00:00"},
                            m_Dir / "stderr.txt");
    ASSERT_TRUE(game.started());
    while (game.ReadLine(60)) {
    }
    ASSERT_EQ(game.Wait(60), 0) << ReadFile(m_Dir / "stderr.txt");

    const std::string log = ReadFile(m_Dir / "data" / EngineHost::kLogFile);
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(
        log, summary, std::regex(R"(Autoplay: (\d+) levels won, 6000 frames \([0-9.]+ s of game time\), (\d+) toys painted)")))
        << log;
    const int won = std::stoi(summary[1]);
    EXPECT_GE(won, 4) << "several levels, past the end of the first collection";
    EXPECT_GE(std::stoi(summary[2]), 1) << "the first collection's toy is sprayed on the hub";

    // Every win was saved before the way to the hub, so the stored parts are the wins.
    const json prefs = json::parse(ReadFile(m_Dir / "data" / EngineHost::kPreferencesFile), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << "the preferences file is JSON";
    const json& stored = prefs["values"]["USER_DATA"];
    ASSERT_TRUE(stored.contains("text")) << prefs.dump();
    const json user = json::parse(stored["text"].get<std::string>(), nullptr, false);
    ASSERT_TRUE(user.is_object()) << stored.dump();
    EXPECT_EQ(ObtainedParts(user), won) << user.dump();

    EXPECT_TRUE(user["main_series_progress"]["collection_progress"]["1"]["is_paint_complete"]) << user.dump();

    // The only errors are the reward screens that do not exist yet (the mysterious gift after a painted
    // toy, the chest room); a failed level set-up, a lost key or a broken hub would show here.
    std::istringstream lines(log);
    const std::regex missingRewardScreen(R"(Scenes/(MysteriousGift|OpenChest)\b)");
    for (std::string line; std::getline(lines, line);) {
        if (line.find("[error]") == std::string::npos) continue;
        EXPECT_TRUE(std::regex_search(line, missingRewardScreen)) << line;
    }
}

}  // namespace
}  // namespace nf
