// A fresh player's first level, played through the real game binary as the automation driver: the game
// starts on Main, lands on the first stage, and the level is won by finger drags in drag control.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "DriverSession.h"
#include "ScratchFolder.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class FirstLevelScenario : public ::testing::Test {
protected:
    void SetUp() override {
        m_Game = std::make_unique<test::DriverSession>(m_Dir / "data", m_Dir / "stderr.txt");
        ASSERT_TRUE(m_Game->started());
    }

    json Ask(const json& request) { return m_Game->Ask(request); }
    json State() { return m_Game->State(); }
    void Step(int frames) { m_Game->Step(frames); }
    bool Received(const json& expected) const { return m_Game->Received(expected); }

    test::ScratchFolder m_Scratch{"nf-first-level"};
    const fs::path& m_Dir = m_Scratch.path();
    std::unique_ptr<test::DriverSession> m_Game;
};

TEST_F(FirstLevelScenario, AFreshPlayerWinsTheFirstStageByFingerDrags) {
    Step(60);  // Main's 0.2 s start sequence, then the Game screen and its warm-up
    json state = State();
    ASSERT_EQ(state["screens"], json::array({"Game"})) << state["log"].dump();
    json game = state["game"];
    EXPECT_EQ(game["stage"], "Series_Main/Collection_1/Stage 1");
    EXPECT_EQ(game["textLevel"], "LEVEL 1");
    ASSERT_EQ(game["isEasyControl"], true) << "easy control is the default";

    // Drag control through the mode switch, as a player does.
    Ask({{"op", "tap"}, {"name", "ModeSwitch"}});
    Step(70);  // the tutorial overlay fades at that first touch
    state = State();
    game = state["game"];
    ASSERT_EQ(game["isEasyControl"], false);
    EXPECT_EQ(state["prefs"]["ToggleMode"], 0);

    game = m_Game->WinLevelByDrags();
    ASSERT_EQ(game["isWin"], true);
    EXPECT_EQ(game["process"], 100);

    // Progress is saved at the win, before the way to the hub.
    state = State();
    const json& user = state["user"];
    ASSERT_TRUE(user.is_object()) << state["prefs"].dump();
    const json& collections = user["main_series_progress"]["collection_progress"];
    ASSERT_TRUE(collections.contains("1")) << user.dump();
    EXPECT_EQ(collections["1"]["obtained_parts"], json::array({1})) << user.dump();

    Step(120);  // 1.5 s later the hub is requested and the win is logged
    State();
    EXPECT_TRUE(Received({{"name", "game_event_release"}, {"parameter", "win_MAIN"}, {"value", "1"}}));
    EXPECT_TRUE(Received({{"name", "game_event_release"}, {"parameter", "win_collection_MAIN"}, {"value", "1_1"}}));
    EXPECT_TRUE(Received({{"channel", "social"}, {"type", "app_event"}, {"name", "win_MAIN1"}}));
    EXPECT_TRUE(Received({{"channel", "crash_key"}, {"key", "LastGameInfo"},
                          {"value", "series Main, collection 1, part 1"}}));
}

}  // namespace
}  // namespace nf
