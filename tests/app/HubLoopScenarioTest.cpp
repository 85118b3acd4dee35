// The main loop through the game binary as the automation driver: levels won by finger drags lead to the
// collection hub, the last part of collection 1 to its paint phase, sprayed by finger drags to its finale
// and the next collection; and a launch with an unpainted collection opens straight into its paint phase.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "DriverSession.h"
#include "ScratchFolder.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class HubLoopScenario : public ::testing::Test {
protected:
    void Launch(const std::vector<std::string>& args = {}) {
        // The old session must go first: its destructor waits for the process to exit. Assigning
        // alone would start the second game on the same data folder while the first still runs.
        m_Game.reset();
        m_Game = std::make_unique<test::DriverSession>(m_Dir / "data", m_Dir / "stderr.txt", args);
        ASSERT_TRUE(m_Game->started());
    }
    // Frames until the screen stack is `screens` (at most `limit`); the last state.
    json StepUntilScreens(const json& screens, int limit) {
        json state;
        // Steps before it looks, so at least 6 frames pass, and the screens may have been up for a
        // few frames when they are noticed. On a timeout the last state is returned all the same;
        // callers check it.
        for (int i = 0; i < limit; i += 6) {
            m_Game->Step(6);
            state = m_Game->State();
            Collect(state);
            if (state["screens"] == screens) break;
        }
        return state;
    }
    // Sounds pile up over the whole test, launches included, and only from states passed in here;
    // those WinLevel reads are not. A check that a sound has not played therefore has to come
    // before its first play.
    void Collect(const json& state) {
        for (const json& play : state.value("audio", json::array())) m_Sounds.push_back(play["name"]);
        for (const json& line : state.value("log", json::array())) m_Log.push_back(line["text"]);
    }
    bool Played(const std::string& sound) const {
        return std::find(m_Sounds.begin(), m_Sounds.end(), sound) != m_Sounds.end();
    }
    bool Logged(const std::string& start) const {
        return std::any_of(m_Log.begin(), m_Log.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }
    json WinLevel() {
        m_Game->Step(40);
        json game = m_Game->State()["game"];
        // The tap switches the mode, so a level already in drag control must not get it;
        // WinLevelByDrags works in drag control only.
        if (game["isEasyControl"].get<bool>()) {
            m_Game->Tap("ModeSwitch");
            m_Game->Step(70);
        }
        return m_Game->WinLevelByDrags();
    }
    // Declared before m_Dir, which refers into it, and before m_Game: members are destroyed in
    // reverse, so the game has exited by the time the scratch folder goes.
    test::ScratchFolder m_Scratch{"nf-hub-loop"};
    const fs::path& m_Dir = m_Scratch.path();
    std::unique_ptr<test::DriverSession> m_Game;
    std::vector<std::string> m_Sounds;
    std::vector<std::string> m_Log;
};

TEST_F(HubLoopScenario, CollectionOneIsWonPaintedAndLeadsToCollectionTwo) {
    Launch({"--scene", "Game"});
    json game = WinLevel();
    ASSERT_EQ(game["isWin"], true);
    json state = StepUntilScreens(json::array({"ShowCollection"}), 96);
    ASSERT_EQ(state["screens"], json::array({"ShowCollection"})) << m_Game->StdErr();
    json hub = state["collection"];
    EXPECT_EQ(hub["name"], "Rocket");
    EXPECT_EQ(hub["progressText"], "Part 1/3");
    EXPECT_EQ(hub["newPartId"], 0);
    EXPECT_EQ(hub["bottomGroupShown"], false);
    // Checked before the part lands, so that the same sound found after the next step can only
    // come from the landing.
    EXPECT_FALSE(Played("ting"));
    m_Game->Step(126);  // the part lands at 2 s, the bottom group shows
    state = m_Game->State();
    Collect(state);
    EXPECT_TRUE(Played("ting"));
    EXPECT_EQ(state["collection"]["bottomGroupShown"], true);
    // Whole objects are compared, so a further field in a part would fail this too. The won part
    // shows raw, the next one still as a placeholder.
    EXPECT_EQ(state["collection"]["parts"][0], json({{"raw", true}, {"placeholder", false}}));
    EXPECT_EQ(state["collection"]["parts"][1], json({{"raw", false}, {"placeholder", true}}));

    // The bottom group is shown but still fading in, and its button takes a tap only once it has
    // faded in far enough.
    m_Game->Step(30);
    m_Game->Tap("Next");
    state = StepUntilScreens(json::array({"Game"}), 120);
    ASSERT_EQ(state["screens"], json::array({"Game"}));
    EXPECT_EQ(state["game"]["stage"], "Series_Main/Collection_1/Stage 2");

    ASSERT_EQ(WinLevel()["isWin"], true);
    StepUntilScreens(json::array({"ShowCollection"}), 200);
    // Covers in one step what the first level waited for in two, 126 frames for the landing and 30
    // for the fade.
    m_Game->Step(160);
    m_Game->Tap("Next");
    state = StepUntilScreens(json::array({"Game"}), 120);
    ASSERT_EQ(state["game"]["stage"], "Series_Main/Collection_1/Stage 3");

    // The last part: the paint phase 3.5 s after the hub shows.
    ASSERT_EQ(WinLevel()["isWin"], true);
    state = StepUntilScreens(json::array({"ShowCollection"}), 200);
    EXPECT_EQ(state["collection"]["isPaint"], false);
    // At 60 frames a second 3.5 s is 210 frames. 204 stays short of that even if the hub was
    // noticed 5 frames late, and 12 more make 216, past it, so the two checks close in on the
    // start of the phase.
    m_Game->Step(204);
    EXPECT_EQ(m_Game->State()["collection"]["isPaint"], false);
    m_Game->Step(12);
    state = m_Game->State();
    ASSERT_EQ(state["collection"]["isPaint"], true);
    EXPECT_EQ(state["collection"]["process"], 0);
    // Read before spraying starts, as the base for the reward of 150 checked after it.
    const int gemsBefore = state["user"]["gems"];

    // The spraying reads its states itself, so their sounds reach Played only through this
    // callback.
    hub = m_Game->SprayToCompletion([this](const json& st) { Collect(st); });
    // Spraying also gives up after 60 sweeps, so its return alone does not mean that the paint
    // phase ended.
    ASSERT_EQ(hub["isPaint"], false) << hub.dump();
    EXPECT_EQ(hub["process"], 1);
    EXPECT_EQ(hub["textProcess"], "100");
    EXPECT_TRUE(Played("get_prize"));
    m_Game->Step(180);
    state = m_Game->State();
    Collect(state);
    EXPECT_EQ(state["user"]["gems"].get<int>(), gemsBefore + 150);
    EXPECT_EQ(state["user"]["main_series_progress"]["collection_progress"]["1"]["is_paint_complete"], true);
    EXPECT_TRUE(Played("goodresult"));
    EXPECT_EQ(state["collection"]["isAnimating"], true) << "the finale plays";

    // Polls every 30 frames, 1200 at most, since the finale's length is not fixed here; the check
    // after the loop tells an end from a timeout.
    for (int i = 0; i < 40 && !state["collection"]["bottomGroupShown"].get<bool>(); ++i) {
        m_Game->Step(30);
        state = m_Game->State();
        Collect(state);
    }
    ASSERT_EQ(state["collection"]["bottomGroupShown"], true) << "the finale ends";
    EXPECT_EQ(state["collection"]["isAnimating"], false);
    EXPECT_EQ(state["collection"]["progressText"], "Completed");

    m_Game->Step(30);
    m_Game->Tap("Next");
    StepUntilScreens(json::array({"MysteriousGift"}), 120);

    // Past the interstitial that the hub's next offered and the gift, the next level is collection 2's
    // first stage.
    m_Game->Step(150);
    ASSERT_EQ(m_Game->State()["services"]["fullScreenAd"], "interstitial");
    m_Game->Ask({{"op", "ads"}, {"close", true}});
    m_Game->Step(10);
    m_Game->Tap("Skip");
    state = StepUntilScreens(json::array({"Game"}), 240);
    EXPECT_EQ(state["game"]["stage"], "Series_Main/Collection_2/Stage 1");

    // And so is the next launch's.
    Launch();
    // A new process on the same data folder, so collection 2 can only come from progress that was
    // saved.
    state = StepUntilScreens(json::array({"Game"}), 120);
    EXPECT_EQ(state["game"]["stage"], "Series_Main/Collection_2/Stage 1");
}

TEST_F(HubLoopScenario, ALaunchWithAnUnpaintedCollectionOpensItsPaintPhase) {
    Launch({"--scene", "Game"});
    for (int part = 1; part <= 3; ++part) {
        ASSERT_EQ(WinLevel()["isWin"], true) << "part " << part;
        StepUntilScreens(json::array({"ShowCollection"}), 200);
        // After part 3 Next is left alone: the collection has to stay won but unpainted, so the
        // game quits as soon as the hub is up, before the paint phase begins.
        if (part < 3) {
            m_Game->Step(160);
            m_Game->Tap("Next");
            StepUntilScreens(json::array({"Game"}), 120);
        }
    }
    m_Game->Ask({{"op", "quit"}});

    Launch();
    json state = StepUntilScreens(json::array({"ShowCollection"}), 60);
    ASSERT_EQ(state["screens"], json::array({"ShowCollection"}));
    EXPECT_EQ(state["collection"]["collectionId"], 1);
    // Longer than the 210 frames the paint phase takes to begin after the last part is won.
    m_Game->Step(220);
    EXPECT_EQ(m_Game->State()["collection"]["isPaint"], true);
}

}  // namespace
}  // namespace nf
