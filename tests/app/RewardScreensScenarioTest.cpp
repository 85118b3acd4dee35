// The reward screens played through the real game binary as the automation driver, each started with
// --scene on a prepared progress record: the chest room with its key videos, the character roulette and
// the mysterious gift.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DriverSession.h"
#include "ScratchFolder.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class RewardScreensScenario : public ::testing::Test {
protected:
    // Starts the game on `scene` with the progress document `progress` already stored.
    void Start(const std::string& scene, const json& progress) {
        test::DriverSession::WriteStore(m_Dir / "data", progress);
        m_Game = std::make_unique<test::DriverSession>(m_Dir / "data", m_Dir / "stderr.txt",
                                                       std::vector<std::string>{"--scene", scene});
        ASSERT_TRUE(m_Game->started());
        // Videos of half a second, watched to their end.
        Ask({{"op", "ads"}, {"videoSeconds", 0.5}, {"loadSeconds", 0.1}});
        Step(30);
    }

    json Send(const json& request) { return m_Game->Send(request); }
    json Ask(const json& request) { return m_Game->Ask(request); }
    json State() { return m_Game->State(); }
    void Step(int frames) { m_Game->Step(frames); }
    void Seconds(double s) { m_Game->Seconds(s); }
    void Tap(const std::string& name) { m_Game->Tap(name); }
    void WatchVideo() { m_Game->WatchVideo(); }
    // The progress document as stored on disk.
    json StoredProgress() { return test::DriverSession::StoredProgress(m_Dir / "data"); }
    std::string StdErr() const { return m_Game->StdErr(); }

    test::ScratchFolder m_Scratch{"nf-rewards"};
    const fs::path& m_Dir = m_Scratch.path();
    std::unique_ptr<test::DriverSession> m_Game;
};

// Three keys open three chests, each paid 1 s after its tap with gems rising by 5; a video gives three
// more keys, twice; the nine chests hold 350 gems and the special character, stored as soon as it is paid.
TEST_F(RewardScreensScenario, TheChestRoomOpensNineChestsWithTwoVideos) {
    Start("OpenChest", {{"unlocked_characters", {1}}, {"current_character_id", 1}, {"keys", 3}, {"gems", 0}});
    json room = State()["rewards"]["OpenChest"];
    ASSERT_EQ(room["chests"].size(), 9u) << StdErr();
    int special = 0;
    for (const json& chest : room["chests"])
        if (chest["value"] != 25 && chest["value"] != 50 && chest["value"] != 100) special = chest["value"];
    ASSERT_NE(special, 0);
    EXPECT_EQ(room["topPrize"], special);

    int expected = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i) {
            const json chest = room["chests"][round * 3 + i];
            Tap(chest["name"]);
            Seconds(0.9);
            EXPECT_EQ(State()["user"]["gems"], expected) << "paid 1 s after the tap, not before";
            Seconds(0.2);
            if (chest["value"] == special) {
                const json stored = StoredProgress();
                const auto owned = stored["unlocked_characters"].get<std::vector<int>>();
                EXPECT_NE(std::find(owned.begin(), owned.end(), special), owned.end()) << "stored at once";
            } else {
                expected += chest["value"].get<int>();
            }
            for (int k = 0; k < 12; ++k) {
                Step(10);
                EXPECT_EQ(State()["user"]["gems"].get<int>() % 5, 0);
            }
            EXPECT_EQ(State()["user"]["gems"], expected);
        }
        room = State()["rewards"]["OpenChest"];
        EXPECT_EQ(room["keyUsed"], 3 * (round + 1));
        if (round == 2) break;
        EXPECT_TRUE(room["buttons"]["getKeys"].get<bool>());
        EXPECT_TRUE(room["buttons"]["skip"].get<bool>());
        Tap("GetKeys");
        WatchVideo();
        EXPECT_EQ(State()["user"]["keys"], 3);
        room = State()["rewards"]["OpenChest"];
        EXPECT_FALSE(room["buttons"]["getKeys"].get<bool>());
        EXPECT_EQ(room["keysShown"], 3);
    }
    EXPECT_EQ(expected, 350);
    EXPECT_TRUE(room["buttons"]["next"].get<bool>());
    EXPECT_FALSE(room["buttons"]["getKeys"].get<bool>());
    EXPECT_EQ(StoredProgress()["gems"], 350);
    EXPECT_EQ(StoredProgress()["keys"], 0);
}

// With gems for the price the unlock runs the roulette (input blocked), flips the picked card, makes
// it current and saves; with too few the popup says so.
TEST_F(RewardScreensScenario, TheUnlockRouletteBuysARandomCharacter) {
    Start("CharacterSelect", {{"unlocked_characters", {1}}, {"current_character_id", 1}, {"gems", 350}});
    json screen = State()["rewards"]["CharacterSelect"];
    const int price = screen["price"];
    ASSERT_LE(price, 350);
    Tap("Unlock");
    screen = State()["rewards"]["CharacterSelect"];
    EXPECT_TRUE(screen["isAnimating"].get<bool>());
    EXPECT_FALSE(Send({{"op", "tap"}, {"name", "Card1"}}).value("ok", true)) << "no input during the roulette";
    for (int i = 0; i < 80 && State()["rewards"]["CharacterSelect"]["isAnimating"].get<bool>(); ++i) Seconds(0.25);
    json stored = StoredProgress();
    EXPECT_EQ(stored["gems"], 350 - price) << "saved at the end of the roulette";
    const auto owned = stored["unlocked_characters"].get<std::vector<int>>();
    ASSERT_EQ(owned.size(), 2u);
    Seconds(2.2);
    int current = 0;
    const json cards = State()["rewards"]["CharacterSelect"]["cards"];
    for (const json& card : cards)
        if (card["current"].get<bool>()) current = card["id"];
    EXPECT_EQ(current, owned[1]) << "the flipped card is the current character: " << cards.dump();

    Tap("Unlock");
    Seconds(0.5);
    const json ui = State()["ui"];
    EXPECT_NE(ui.dump().find("You don't have enough gems"), std::string::npos) << ui.dump();
    Tap("OkButton");
    Seconds(0.5);
    Ask({{"op", "key"}, {"key", "back"}});
    Step(2);
    EXPECT_EQ(StoredProgress()["current_character_id"], owned[1]) << "back saves";
}

// The gift's skip waits 2 s; the video opens the safe, pays 250 gems and loads the level 3 s later.
TEST_F(RewardScreensScenario, TheMysteriousGiftPaysTwoHundredFiftyForAVideo) {
    Start("MysteriousGift", {{"unlocked_characters", {1}}, {"current_character_id", 1}, {"gems", 0}});
    EXPECT_FALSE(State()["rewards"]["MysteriousGift"]["skipShown"].get<bool>());
    Seconds(1.6);
    EXPECT_TRUE(State()["rewards"]["MysteriousGift"]["skipShown"].get<bool>());
    Tap("Open");
    Seconds(0.5);
    Tap("YesButton");
    Seconds(0.5);
    WatchVideo();
    EXPECT_TRUE(State()["rewards"]["MysteriousGift"]["safeOpen"].get<bool>());
    Seconds(2.0);
    EXPECT_EQ(State()["user"]["gems"], 250);
    Seconds(1.5);
    EXPECT_EQ(State()["screens"], json::array({"Game"}));
    EXPECT_EQ(StoredProgress()["gems"], 250);
}

}  // namespace
}  // namespace nf
