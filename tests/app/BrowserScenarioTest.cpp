// The collection browser and the detail screen through the game binary as the automation driver: a level
// won opens collection 1's card, whose tap plays its next part; a saved game with finished, part-built
// and unpainted toys in both series is browsed from the hub by taps, drags and the back key.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include <unistd.h>

#include "DriverSession.h"
#include "ScratchFolder.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

json Progress(int id, int series, int parts, bool painted) {
    json obtained = json::array();
    for (int part = 1; part <= parts; ++part) obtained.push_back(part);
    return {{"collection_id", id}, {"series_type", series}, {"is_paint_complete", painted}, {"obtained_parts", obtained}};
}

class BrowserScenario : public ::testing::Test {
protected:
    void Launch(const std::vector<std::string>& args) {
        m_Game = std::make_unique<test::DriverSession>(m_Dir / "data", m_Dir / "stderr.txt", args);
        ASSERT_TRUE(m_Game->started());
    }
    // A saved game: main 1 finished, 2 with every part but unpainted; daily 1 finished, 2 begun, two days
    // open and the next one far away.
    void WriteSave() {
        json user = {{"unlocked_characters", {1}}, {"current_character_id", 1}, {"obtained_keys", json::array()},
                     {"obtained_stage_reward", json::array()}, {"obtained_misterious_gift", json::array()},
                     {"current_stage", 7}, {"keys", 0}, {"gems", 0}, {"hasNewSpecialCharacter", false},
                     {"nextDailyOpenTime", "03/10/2027 00:00:00"}, {"available_daily_collection", 2},
                     {"main_series_progress",
                      {{"type", 1}, {"current_collection_id", 2},
                       {"collection_progress", {{"1", Progress(1, 1, 3, true)}, {"2", Progress(2, 1, 3, false)}}}}},
                     {"daily_series_progress",
                      {{"type", 2}, {"current_collection_id", 2},
                       {"collection_progress", {{"1", Progress(1, 2, 3, true)}, {"2", Progress(2, 2, 1, false)}}}}},
                     {"last_played_series", 1}};
        json prefs = {{"values", {{"CLEARED_DATA", {{"int", 2}}}, {"USER_DATA", {{"text", user.dump()}}}}}, {"version", 1}};
        std::ofstream(m_Dir / "data" / "preferences.json") << prefs.dump();
    }
    json StepUntilScreens(const json& screens, int limit) {
        json state;
        for (int i = 0; i < limit; i += 6) {
            m_Game->Step(6);
            state = m_Game->State();
            if (state["screens"] == screens) break;
        }
        return state;
    }
    json Open(const std::string& button, const char* screen) {
        m_Game->Tap(button);
        const json state = StepUntilScreens(json::array({screen}), 120);
        EXPECT_EQ(state["screens"], json::array({screen})) << "after " << button;
        return state;
    }
    json Back(const char* screen) {
        m_Game->Ask({{"op", "key"}, {"key", "back"}});
        const json state = StepUntilScreens(json::array({screen}), 120);
        EXPECT_EQ(state["screens"], json::array({screen})) << "back";
        return state;
    }
    // Finger drags up the middle of the screen until the browser reads the bottom.
    json DragToBottom() {
        json browser = m_Game->State()["browser"];
        for (int drag = 0; drag < 15 && browser["scroll"].get<float>() > 0.001f; ++drag) {
            m_Game->Finger("down", 540, 500);
            for (int step = 1; step <= 8; ++step) {
                m_Game->Step(1);
                m_Game->Finger("move", 540, 500 + 150.0f * step);
            }
            m_Game->Step(1);
            m_Game->Finger("up", 540, 1700);
            m_Game->Step(90);
            browser = m_Game->State()["browser"];
        }
        return browser;
    }

    test::ScratchFolder m_Scratch{"nf-browser"};
    const fs::path& m_Dir = m_Scratch.path();
    std::unique_ptr<test::DriverSession> m_Game;
};

TEST_F(BrowserScenario, AfterTheFirstWinCollectionOnesCardPlaysItsNextPart) {
    Launch({"--scene", "Game"});
    m_Game->Step(40);
    if (m_Game->State()["game"]["isEasyControl"].get<bool>()) {
        m_Game->Tap("ModeSwitch");
        m_Game->Step(70);
    }
    ASSERT_EQ(m_Game->WinLevelByDrags()["isWin"], true);
    json state = StepUntilScreens(json::array({"ShowCollection"}), 200);
    ASSERT_EQ(state["screens"], json::array({"ShowCollection"})) << m_Game->StdErr();
    m_Game->Step(150);  // the part lands and the bottom group shows

    state = Open("Collections", "Collection");
    const json& browser = state["browser"];
    EXPECT_EQ(browser["title"], "COLLECTION");
    EXPECT_EQ(browser["cards"][0], json({{"collectionId", 1}, {"locked", false}, {"name", "Rocket"},
                                         {"progressText", "Part 1/3"}, {"progressTextId", "toy.part"}, {"button", "Card1"},
                                         {"inView", true}}));
    EXPECT_EQ(browser["cards"][1]["locked"], true);
    EXPECT_EQ(browser["cards"][1]["progressText"], "Part 0/3");

    state = Open("Card1", "Game");
    m_Game->Step(10);
    EXPECT_EQ(m_Game->State()["game"]["stage"], "Series_Main/Collection_1/Stage 2");
}

TEST_F(BrowserScenario, BrowsingBothSeriesFromTheHub) {
    WriteSave();
    Launch({"--scene", "ShowCollection"});
    StepUntilScreens(json::array({"ShowCollection"}), 120);
    m_Game->Step(30);

    // The daily browser: two days open, the others labelled; a finished toy opens its detail.
    json browser = Open("DailyCollections", "Collection")["browser"];
    EXPECT_EQ(browser["title"], "DAILY COLLECTION");
    ASSERT_EQ(browser["cards"].size(), 6u);
    EXPECT_EQ(browser["cards"][0]["locked"], false);
    EXPECT_EQ(browser["cards"][1]["locked"], false);
    for (int day = 3; day <= 6; ++day) {
        EXPECT_EQ(browser["cards"][day - 1]["locked"], true);
        EXPECT_EQ(browser["cards"][day - 1]["name"], "DAY " + std::to_string(day));
    }
    json detail = Open("Card1", "CollectionDetail")["browser"];
    EXPECT_EQ(detail["series"], "Daily");
    EXPECT_EQ(detail["progressText"], "Completed");
    m_Game->Step(30);
    EXPECT_EQ(m_Game->State()["browser"]["isAnimating"], true) << "the finale plays at once";
    browser = Back("Collection")["browser"];
    EXPECT_EQ(browser["series"], "Daily");

    // Left at the bottom, the daily browser reopens there; the main one keeps its own place.
    browser = DragToBottom();
    ASSERT_LT(browser["scroll"].get<float>(), 0.001f);
    Back("ShowCollection");
    m_Game->Step(10);
    browser = Open("Collections", "Collection")["browser"];
    EXPECT_EQ(browser["scroll"], 1);
    EXPECT_EQ(browser["cards"][0]["progressText"], "Completed");
    Back("ShowCollection");
    m_Game->Step(10);
    browser = Open("DailyCollections", "Collection")["browser"];
    EXPECT_EQ(browser["scroll"], 0);
    Back("ShowCollection");
    m_Game->Step(10);

    // A main toy with every part but no paint: its card opens the hub's paint phase.
    Open("Collections", "Collection");
    json state = Open("Card2", "ShowCollection");
    EXPECT_EQ(state["collection"]["collectionId"], 2);
    m_Game->Step(230);
    EXPECT_EQ(m_Game->State()["collection"]["isPaint"], true);
}

}  // namespace
}  // namespace nf
