#include <algorithm>
#include <map>

#include "data/Characters.h"
#include "rewards/CharacterSelectButton.h"
#include "rewards/CharacterSelectController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/rewards/RewardsFixture.h"
#include "ui/PopupController.h"

namespace nf::test {
namespace {

// One flash seen by the test: the card and the real time it lit up.
struct Flash {
    int id;
    double at;
};

class CharacterSelectTest : public RewardsFixture {
protected:
    // A player owning character 1 and every normal character but `locked`, with `gems`.
    void Enter(int lockedCount, int gems) {
        UserData& user = User::data();
        user.gems = gems;
        int owned = 0;
        const int normals = static_cast<int>(Characters::normal().size());
        for (const auto& [id, row] : Characters::normal())
            if (id != 1 && owned++ < normals - 1 - lockedCount) user.unlocked_characters.push_back(id);
        Open(CharacterSelectController::CHARACTERSELECT_SCENE_NAME);
        ASSERT_TRUE(CharacterSelectController::instance);
    }
    CharacterSelectController& screen() { return *CharacterSelectController::instance; }
    // Runs frames until the roulette and its flip have ended, noting every flash.
    std::vector<Flash> RunRoulette(double& flipAt) {
        std::vector<Flash> flashes;
        std::map<int, float> alpha;
        flipAt = -1;
        for (int frame = 0; frame < 60 * 30 && (screen().isAnimating || flipAt < 0); ++frame) {
            for (const Ref<CharacterSelectButton>& card : screen().lockedItemList) {
                const float a = card->rouletteFlashAlpha;
                if (a > alpha[card->m_Data->id] + 0.01f) flashes.push_back({card->m_Data->id, RealClock()});
                alpha[card->m_Data->id] = a;
            }
            if (flipAt < 0 && !screen().isAnimating && !flashes.empty()) flipAt = RealClock();
            Frames(1);
        }
        return flashes;
    }
};

// A lone locked card flashes once and flips 0.6 s later (real time, whatever the time scale).
TEST_F(CharacterSelectTest, OneLockedCardFlashesOnceThenFlips) {
    Enter(1, 5000);
    world().time().timeScale = 0.25f;
    const int gems = User::data().gems, price = User::data().GetNextCharacterPrice();
    Tap("Unlock");
    EXPECT_EQ(User::data().gems, gems - price) << "the price is taken at the tap";
    EXPECT_TRUE(screen().isAnimating);
    const double start = RealClock();
    double flipAt = 0;
    const std::vector<Flash> flashes = RunRoulette(flipAt);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_NEAR(flashes[0].at - start, 0, 0.02);
    EXPECT_NEAR(flipAt - flashes[0].at, 0.6, 0.034);
    EXPECT_EQ(Stored()["gems"], gems - price) << "saved at the end of the roulette";
    Seconds(2.1f);
    EXPECT_EQ(User::data().current_character_id, flashes[0].id) << "the flip makes it current";
    EXPECT_EQ(Rewards()["CharacterSelect"]["price"], nullptr) << "no normal character left";
}

// With two locked cards the random flashes alternate; with more they never repeat a card twice in a
// row. Either way the roulette lasts bluff × 0.1 + 2.0 + 0.6 per card passed + 0.6 s, lands on the
// picked card and flips it.
TEST_F(CharacterSelectTest, TheRouletteFlashesByItsRulesAndLandsOnThePick) {
    for (const int locked : {2, 5}) {
        SCOPED_TRACE(locked);
        TearDown();
        SetUp();
        Enter(locked, 5000);
        Tap("Unlock");
        const int picked = User::data().unlocked_characters.back();
        double flipAt = 0;
        const std::vector<Flash> flashes = RunRoulette(flipAt);
        ASSERT_GE(flashes.size(), 7u + 5u + 1u);
        // Waits between flashes: bluff × 0.1, then 0.2 … 0.6, then 0.6 until the landing.
        std::vector<double> waits;
        for (std::size_t i = 1; i < flashes.size(); ++i) waits.push_back(flashes[i].at - flashes[i - 1].at);
        waits.push_back(flipAt - flashes.back().at);
        std::size_t bluff = 0;
        while (bluff < waits.size() && waits[bluff] < 0.15) ++bluff;
        EXPECT_GE(bluff, 7u);
        EXPECT_LE(bluff, 14u);
        const double slow[] = {0.2, 0.3, 0.4, 0.5, 0.6};
        for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(waits[bluff + k], slow[k], 0.034) << k;
        for (std::size_t k = bluff + 5; k < waits.size(); ++k) EXPECT_NEAR(waits[k], 0.6, 0.034) << k;
        const double passed = static_cast<double>(waits.size() - bluff - 5 - 1);
        EXPECT_NEAR(flipAt - flashes.front().at, bluff * 0.1 + 2.0 + 0.6 * passed + 0.6, 0.1);
        EXPECT_EQ(flashes.back().id, picked);
        for (std::size_t i = 1; i < bluff + 5; ++i) {
            EXPECT_NE(flashes[i].id, flashes[i - 1].id) << "a random flash moves on";
            if (locked == 2 && i >= 2) {
                EXPECT_EQ(flashes[i].id, flashes[i - 2].id) << "two cards alternate";
            }
        }
        Seconds(2.1f);
        EXPECT_EQ(User::data().current_character_id, picked);
    }
}

// The back key does nothing during the roulette; afterwards it saves and returns to the hub.
TEST_F(CharacterSelectTest, BackWaitsForTheRouletteThenSavesAndLeaves) {
    Enter(3, 5000);
    Tap("Unlock");
    Seconds(0.5f);
    Back();
    Settle();
    EXPECT_EQ(Screens(), std::vector<std::string>{"CharacterSelect"});
    double flipAt = 0;
    RunRoulette(flipAt);
    Seconds(2.1f);
    const int current = User::data().current_character_id;
    Back();
    Settle();
    EXPECT_EQ(Screens(), std::vector<std::string>{"ShowCollection"});
    EXPECT_EQ(Stored()["current_character_id"], current);
    const auto logged = GameEvents();
    EXPECT_NE(std::find(logged.begin(), logged.end(), std::make_pair(std::string("change_character"), "Character " + std::to_string(current))),
              logged.end());
}

TEST_F(CharacterSelectTest, TooFewGemsShowsThePopupAndChangesNothing) {
    Enter(3, 10);
    Tap("Unlock");
    Settle();
    auto* popup = dynamic_cast<PopupController*>(navigator().top());
    ASSERT_TRUE(popup && popup->popupData());
    EXPECT_EQ(popup->popupData()->text, CharacterSelectController::kNotEnoughGemsText);
    EXPECT_EQ(User::data().gems, 10);
    EXPECT_FALSE(screen().isAnimating);
}

// The cards: locked ones are not selectable; choosing an unlocked one makes it current.
TEST_F(CharacterSelectTest, CardsReportTheirStateAndSelectingMakesCurrent) {
    Enter(3, 0);
    const nlohmann::json cards = Rewards()["CharacterSelect"]["cards"];
    ASSERT_EQ(cards.size(), Characters::all().size());
    int lockedNormals = 0, specials = 0;
    for (const nlohmann::json& card : cards) {
        specials += card["special"].get<bool>();
        lockedNormals += !card["special"].get<bool>() && card["locked"].get<bool>();
        EXPECT_EQ(card["name"], "Card" + std::to_string(card["id"].get<int>()));
        EXPECT_EQ(card["current"], card["id"] == 1);
    }
    EXPECT_EQ(lockedNormals, 3);
    EXPECT_EQ(specials, static_cast<int>(Characters::special().size()));
    for (const Ref<CharacterSelectButton>& card : screen().cards())
        if (card->m_Data->category == Characters::SPECIAL) {
            EXPECT_FALSE(card->m_Toggle->interactable()) << "a locked special cannot be chosen";
            EXPECT_FALSE(card->m_Icon->gameObject().activeSelf()) << "nor shows its icon";
        }
    Tap("Card2");
    EXPECT_EQ(User::data().current_character_id, 2);
}

// The video's 100 gems: the "watch_video" value is the shortfall before any gem lands, negative when
// the player already has enough.
TEST_F(CharacterSelectTest, TheWatchVideoValueIsTheShortfallBeforeTheGemsLand) {
    Enter(3, 0);
    const int price = User::data().GetNextCharacterPrice();
    for (const int gems : {price - 50, price + 20}) {
        User::data().gems = gems;
        screen().GetGift(100);
        const auto logged = GameEvents();
        ASSERT_FALSE(logged.empty());
        EXPECT_EQ(logged.back(), std::make_pair(std::string("watch_video"), "Gem need " + std::to_string(price - gems)));
        Seconds(2);
        EXPECT_EQ(User::data().gems, gems + 100);
    }
}

// The video button asks first; a rewarded video then pays the 100 gems.
TEST_F(CharacterSelectTest, TheVideoButtonPaysAHundredGems) {
    Enter(3, 0);
    Tap("WatchVideo");
    Settle();
    Tap("YesButton");
    ASSERT_TRUE(RunUntil([] { return User::data().gems == 100; }, 300));
    EXPECT_EQ(Stored()["gems"], 100);
}

}  // namespace
}  // namespace nf::test
