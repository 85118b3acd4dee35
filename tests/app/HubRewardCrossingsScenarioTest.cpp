// The flows that cross between the collection hub and the reward screens, through the game binary as the
// automation driver on prepared progress records: the chest room and back, the character screen and back,
// the mysterious gift after a main collection, the daily bonus after a daily one, the rating and
// coming-soon popups.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <vector>

#include <unistd.h>

#include "DriverSession.h"
#include "ScratchFolder.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* kRatingText = "Thank you for playing!\n\nPlease rate 5 stars if you like this game.";
constexpr const char* kComingSoonText = "Next levels coming soon!\n\nPlease rate 5 stars if you like this game.";

json Collection(int id, int series, int parts, bool painted) {
    json obtained = json::array();
    for (int part = 1; part <= parts; ++part) obtained.push_back(part);
    return {{"collection_id", id}, {"series_type", series}, {"is_paint_complete", painted}, {"obtained_parts", obtained}};
}

json Series(int type, int current, const std::vector<json>& collections) {
    json entries = json::object();
    for (const json& c : collections) entries[std::to_string(c["collection_id"].get<int>())] = c;
    return {{"type", type}, {"current_collection_id", current}, {"collection_progress", entries}};
}

// Every main collection of the content won and painted.
json AllMainCollections() {
    std::ifstream in(fs::path(NF_CONTENT_DIR) / "Data/Collection.json");
    std::vector<json> all;
    for (const json& row : json::parse(in, nullptr, false))
        all.push_back(Collection(row["id"], 1, row["parts_count"], true));
    EXPECT_EQ(all.size(), 38u);
    return Series(1, 38, all);
}

class HubRewardCrossings : public ::testing::Test {
protected:
    // Starts the game on the progress document `progress` (plus `prefs`), with half-second videos.
    void Launch(json progress, const json& prefs = json::object(), const std::vector<std::string>& args = {}) {
        m_Game.reset();
        progress.emplace("unlocked_characters", json::array({1}));
        progress.emplace("current_character_id", 1);
        progress.emplace("nextDailyOpenTime", "03/11/2026 00:00:00");
        test::DriverSession::WriteStore(m_Dir / "data", progress, prefs);
        m_Game = std::make_unique<test::DriverSession>(m_Dir / "data", m_Dir / "stderr.txt", args);
        ASSERT_TRUE(m_Game->started());
        m_Game->Ask({{"op", "ads"}, {"videoSeconds", 0.5}, {"loadSeconds", 0.1}});
    }
    void Seconds(double s) { m_Game->Seconds(s); }
    void WatchVideo() { m_Game->WatchVideo(); }
    // A launch with a won, unpainted collection opens its paint phase: spray it and wait for its finale
    // to end (the bottom group shows); the last state.
    json PaintAndPlayFinale() {
        Seconds(4);
        EXPECT_EQ(m_Game->State()["collection"]["isPaint"], true) << m_Game->StdErr();
        EXPECT_EQ(m_Game->SprayToCompletion()["isPaint"], false);
        json state;
        // Shown and faded in far enough for its buttons to be tapped.
        auto nextTappable = [](const json& s) {
            for (const json& e : s["ui"])
                if (e["name"] == "Next" && e["interactable"] == true) return true;
            return false;
        };
        for (int i = 0; i < 40; ++i) {
            Seconds(0.5);
            state = m_Game->State();
            if (state["collection"]["bottomGroupShown"].get<bool>() && nextTappable(state)) break;
        }
        EXPECT_EQ(state["collection"]["bottomGroupShown"], true) << "the finale ends";
        EXPECT_TRUE(nextTappable(state)) << "the bottom group fades in";
        return state;
    }
    // The text of the popup showing, or "" when none is.
    std::string PopupText() {
        const json state = m_Game->State();
        for (const json& e : state["ui"])
            if (e["screen"] == "Popup" && e["name"] == "Message") return e.value("text", "");
        return "";
    }
    json StoredPrefs() { return test::DriverSession::StoredValues(m_Dir / "data"); }
    json StoredProgress() { return test::DriverSession::StoredProgress(m_Dir / "data"); }

    test::ScratchFolder m_Scratch{"nf-hub-rewards"};
    const fs::path& m_Dir = m_Scratch.path();
    std::unique_ptr<test::DriverSession> m_Game;
};

// Three keys and a collection won: next leads to the chest room, and its way out, next after nine chests
// or skip when out of keys, leads back to the hub of that collection.
TEST_F(HubRewardCrossings, ThreeKeysLeadToTheChestRoomAndItsWayOutBackToTheHub) {
    for (const bool allNine : {true, false}) {
        SCOPED_TRACE(allNine ? "next after nine chests" : "skip after three");
        Launch({{"keys", 3}, {"main_series_progress", Series(1, 1, {Collection(1, 1, 1, false)})}}, {},
               {"--scene", "ShowCollection"});
        Seconds(0.5);
        ASSERT_EQ(m_Game->State()["collection"]["bottomGroupShown"], true);
        m_Game->Tap("Next");
        Seconds(0.5);
        json state = m_Game->State();
        ASSERT_EQ(state["screens"], json::array({"OpenChest"})) << m_Game->StdErr();
        const json chests = state["rewards"]["OpenChest"]["chests"];
        ASSERT_EQ(chests.size(), 9u);
        for (int opened = 0; opened < (allNine ? 9 : 3); ++opened) {
            if (opened > 0 && opened % 3 == 0) {
                Seconds(1.3);
                m_Game->Tap("GetKeys");
                WatchVideo();
            }
            m_Game->Tap(chests[opened]["name"]);
        }
        Seconds(2.5);
        const json buttons = m_Game->State()["rewards"]["OpenChest"]["buttons"];
        EXPECT_EQ(buttons["next"], allNine);
        EXPECT_EQ(buttons["skip"], !allNine);
        m_Game->Tap(allNine ? "Next" : "Skip");
        Seconds(0.5);
        state = m_Game->State();
        ASSERT_EQ(state["screens"], json::array({"ShowCollection"}));
        EXPECT_EQ(state["collection"]["collectionId"], 1);
        EXPECT_EQ(state["collection"]["progressText"], "Part 1/3");
        EXPECT_EQ(state["collection"]["bottomGroupShown"], true);
        EXPECT_EQ(state["user"]["keys"], 0);
        EXPECT_EQ(StoredProgress()["keys"], 0);
    }
}

// The hub's character button opens the character screen (clearing the new-character flag); a card
// picked there is saved by back, by the key or the button, and the hub shows again.
TEST_F(HubRewardCrossings, TheCharacterScreenOpensFromTheHubAndBackSaves) {
    for (const std::string back : {"key", "button"}) {
        SCOPED_TRACE(back);
        Launch({{"unlocked_characters", {1, 2}},
                {"hasNewSpecialCharacter", true},
                {"main_series_progress", Series(1, 1, {Collection(1, 1, 1, false)})}},
               {}, {"--scene", "ShowCollection"});
        Seconds(0.5);
        EXPECT_EQ(m_Game->State()["collection"]["badges"]["character"], true);
        m_Game->Tap("Characters");
        Seconds(0.5);
        json state = m_Game->State();
        ASSERT_EQ(state["screens"], json::array({"CharacterSelect"}));
        m_Game->Tap("Card2");
        Seconds(0.2);
        if (back == "key")
            m_Game->Ask({{"op", "key"}, {"key", "back"}});
        else
            m_Game->Tap("Back");
        Seconds(0.5);
        state = m_Game->State();
        ASSERT_EQ(state["screens"], json::array({"ShowCollection"}));
        EXPECT_EQ(state["collection"]["collectionId"], 1);
        EXPECT_EQ(state["collection"]["bottomGroupShown"], true);
        EXPECT_EQ(state["collection"]["badges"]["character"], false);
        const json stored = StoredProgress();
        EXPECT_EQ(stored["current_character_id"], 2);
        EXPECT_EQ(stored["hasNewSpecialCharacter"], false);
    }
}

// A painted main collection: next offers an interstitial and loads the mysterious gift; its video pays
// exactly 250 gems in 25 flights of 10 and the next level loads 3 s later.
TEST_F(HubRewardCrossings, AfterAMainCollectionTheGiftPaysTwoHundredFiftyThenTheNextLevel) {
    Launch({{"last_played_series", 1}, {"main_series_progress", Series(1, 1, {Collection(1, 1, 3, false)})}});
    json state = PaintAndPlayFinale();
    // Past the 30 s between interstitials, so that next shows one.
    for (int i = 0; i < 20 && state["services"]["adClock"].get<double>() < 31; ++i) {
        Seconds(2);
        state = m_Game->State();
    }
    ASSERT_GE(state["services"]["adClock"].get<double>(), 31) << "the ad clock does not run";
    const int gems = state["user"]["gems"];
    EXPECT_EQ(gems, 150);
    m_Game->Tap("Next");
    Seconds(0.2);
    state = m_Game->State();
    ASSERT_EQ(state["screens"], json::array({"MysteriousGift"}));
    ASSERT_EQ(state["services"]["fullScreenAd"], "interstitial");
    Seconds(2);
    m_Game->Ask({{"op", "ads"}, {"close", true}});
    Seconds(0.2);
    EXPECT_EQ(m_Game->State()["rewards"]["MysteriousGift"]["safeOpen"], false);

    m_Game->Tap("Open");
    Seconds(0.5);
    m_Game->Tap("YesButton");
    Seconds(0.5);
    WatchVideo();
    state = m_Game->State();
    ASSERT_EQ(state["rewards"]["MysteriousGift"]["safeOpen"], true);
    EXPECT_EQ(state["rewards"]["MysteriousGift"]["skipShown"], false) << "no \"no, thanks\" once the gift is taken";
    const double opened = state["time"];
    int last = state["user"]["gems"];
    int landings = 0;
    for (int frame = 0; frame < 5 * 60 && state["screens"] == json::array({"MysteriousGift"}) &&
                        state["time"].get<double>() < opened + 4;
         ++frame) {
        m_Game->Step(1);
        state = m_Game->State();
        const int now = state["user"]["gems"];
        EXPECT_EQ((now - last) % 10, 0) << "gems land in tens";
        EXPECT_LE(now - last, 100) << "flights of 10, a few landing together";
        landings += now != last ? 1 : 0;
        last = now;
    }
    EXPECT_GE(landings, 10);
    EXPECT_EQ(last, gems + 250);
    EXPECT_EQ(StoredProgress()["gems"], gems + 250);
    ASSERT_EQ(state["screens"], json::array({"Game"}));
    EXPECT_NEAR(state["time"].get<double>() - opened, 3.0, 0.1);
    EXPECT_EQ(state["game"]["stage"], "Series_Main/Collection_2/Stage 1");
}

// A painted daily collection adds the bonus over the hub: its video pays 300 when the hub regains focus,
// its skip 100, the back key nothing; and next then moves on (the main series is unfinished).
TEST_F(HubRewardCrossings, AfterADailyCollectionTheBonusIsPaidByTheHub) {
    struct Case {
        const char* answer;
        int paid;
    };
    for (const Case c : {Case{"Yes", 300}, Case{"Skip", 100}, Case{"back", 0}}) {
        SCOPED_TRACE(c.answer);
        Launch({{"last_played_series", 2},
                {"available_daily_collection", 1},
                {"daily_series_progress", Series(2, 1, {Collection(1, 2, 3, false)})}});
        json state = PaintAndPlayFinale();
        ASSERT_EQ(state["screens"], json::array({"ShowCollection", "Bonus"}));
        const int gems = state["user"]["gems"];
        EXPECT_EQ(gems, 150);
        EXPECT_EQ(state["rewards"]["Bonus"]["skipShown"], false);
        Seconds(2.1);
        if (c.paid == 300) {
            m_Game->Tap("Yes");
            WatchVideo();
        } else if (c.paid == 100) {
            m_Game->Tap("Skip");
        } else {
            m_Game->Ask({{"op", "key"}, {"key", "back"}});
        }
        Seconds(0.3);
        state = m_Game->State();
        ASSERT_EQ(state["screens"], json::array({"ShowCollection"}));
        Seconds(3);
        state = m_Game->State();
        EXPECT_EQ(state["user"]["gems"], gems + c.paid);
        EXPECT_EQ(state["prefs"].value("DailyBonus", 0), 0);
        EXPECT_EQ(StoredProgress()["gems"], gems + c.paid);
        EXPECT_EQ(state["collection"]["bottomGroupShown"], true);
        m_Game->Tap("Next");
        Seconds(0.3);
        EXPECT_EQ(m_Game->State()["screens"], json::array({"MysteriousGift"}));
    }
}

// A bonus left stored is paid only when a daily hub regains focus: a main hub keeps it.
TEST_F(HubRewardCrossings, AStoredBonusIsNotPaidToAMainHub) {
    Launch({{"gems", 40}, {"main_series_progress", Series(1, 1, {Collection(1, 1, 1, false)})}}, {{"DailyBonus", 300}},
           {"--scene", "ShowCollection"});
    Seconds(0.5);
    m_Game->Tap("Settings");
    Seconds(0.5);
    ASSERT_EQ(m_Game->State()["screens"], json::array({"ShowCollection", "Settings"}));
    m_Game->Ask({{"op", "key"}, {"key", "back"}});
    Seconds(3);
    const json state = m_Game->State();
    EXPECT_EQ(state["screens"], json::array({"ShowCollection"}));
    EXPECT_EQ(state["user"]["gems"], 40);
    EXPECT_EQ(state["prefs"]["DailyBonus"], 300);
}

// The thank-you popup comes on the first next after collection 2 is painted, once: its yes asks for a
// review, the second next moves on, and a later collection never shows it again.
TEST_F(HubRewardCrossings, TheRatingPopupComesFromCollectionTwoOnlyOnce) {
    Launch({{"last_played_series", 1},
            {"main_series_progress", Series(1, 2, {Collection(1, 1, 3, true), Collection(2, 1, 3, false)})}});
    PaintAndPlayFinale();
    m_Game->Tap("Next");
    Seconds(0.5);
    EXPECT_EQ(m_Game->State()["screens"], json::array({"ShowCollection", "Popup"}));
    EXPECT_EQ(PopupText(), kRatingText);
    EXPECT_EQ(StoredPrefs()["RATING_POPUP"]["int"], 1);
    m_Game->Tap("YesButton");
    Seconds(0.5);
    json state = m_Game->State();
    EXPECT_EQ(state["screens"], json::array({"ShowCollection"}));
    ASSERT_EQ(state["reviewRequests"].size(), 1u);
    EXPECT_NE(state["reviewRequests"][0].get<std::string>(), "");
    m_Game->Tap("Next");
    Seconds(0.3);
    EXPECT_EQ(m_Game->State()["screens"], json::array({"MysteriousGift"}));

    Launch({{"last_played_series", 1},
            {"main_series_progress",
             Series(1, 3, {Collection(1, 1, 3, true), Collection(2, 1, 3, true), Collection(3, 1, 3, false)})}},
           {{"RATING_POPUP", 1}});
    PaintAndPlayFinale();
    m_Game->Tap("Next");
    Seconds(0.3);
    EXPECT_EQ(m_Game->State()["screens"], json::array({"MysteriousGift"}));
}

// Out of content the next button only shows the coming-soon popup: every main collection done in the
// main series, and in the daily series once the main one is done and the next daily one is not open.
TEST_F(HubRewardCrossings, OutOfContentNextShowsTheComingSoonPopup) {
    Launch({{"main_series_progress", AllMainCollections()}}, {{"RATING_POPUP", 1}});
    Seconds(1);
    json hub = m_Game->State()["collection"];
    ASSERT_EQ(hub["collectionId"], 38) << m_Game->StdErr();
    EXPECT_EQ(hub["progressText"], "Completed");
    for (int tap = 0; tap < 2; ++tap) {
        m_Game->Tap("Next");
        Seconds(0.5);
        EXPECT_EQ(PopupText(), kComingSoonText) << "tap " << tap;
        m_Game->Tap("NoButton");
        Seconds(0.5);
        EXPECT_EQ(m_Game->State()["screens"], json::array({"ShowCollection"}));
    }

    Launch({{"last_played_series", 2},
            {"available_daily_collection", 1},
            {"main_series_progress", AllMainCollections()},
            {"daily_series_progress", Series(2, 1, {Collection(1, 2, 3, false)})}},
           {{"RATING_POPUP", 1}});
    PaintAndPlayFinale();
    m_Game->Ask({{"op", "key"}, {"key", "back"}});
    Seconds(0.5);
    m_Game->Tap("Next");
    Seconds(0.5);
    EXPECT_EQ(PopupText(), kComingSoonText);
}

}  // namespace
}  // namespace nf
