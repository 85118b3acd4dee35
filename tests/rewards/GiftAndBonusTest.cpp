#include "data/GemFlight.h"
#include "engine/core/GameObject.h"
#include "rewards/BonusController.h"
#include "rewards/MysteriousGiftController.h"
#include "tests/rewards/RewardsFixture.h"

namespace nf::test {
namespace {

class GiftAndBonusTest : public RewardsFixture {
protected:
    // The bonus offer over a hub.
    void OfferBonus() {
        Open("ShowCollection");
        navigator().Add(BonusController::BONUS_SCENE_NAME);
        Settle();
        ASSERT_TRUE(BonusController::instance);
    }
    bool SkipShown(const char* screen) { return Rewards()[screen]["skipShown"].get<bool>(); }
};

// Skip comes 2 s (game time) after either screen is shown.
TEST_F(GiftAndBonusTest, SkipComesAfterTwoSeconds) {
    for (const char* screen : {MysteriousGiftController::MYSTERIOUSGIFT_SCENE_NAME, BonusController::BONUS_SCENE_NAME}) {
        SCOPED_TRACE(screen);
        TearDown();
        SetUp();
        const double start = world().gameClock();
        if (std::string(screen) == BonusController::BONUS_SCENE_NAME)
            OfferBonus();
        else
            Open(screen);
        Seconds(1.9f - static_cast<float>(world().gameClock() - start));
        EXPECT_FALSE(SkipShown(screen));
        Seconds(0.15f);
        EXPECT_TRUE(SkipShown(screen));
    }
}

// A rewarded gift opens the safe, pays exactly 250 gems in 25 flights of 10 and loads the level 3 s
// after the reward.
TEST_F(GiftAndBonusTest, ARewardedGiftPaysTwoHundredFiftyThenThePlayGoesOn) {
    Open(MysteriousGiftController::MYSTERIOUSGIFT_SCENE_NAME);
    User::data().gems = 40;
    Tap("Open");
    Settle();
    Tap("YesButton");
    ASSERT_TRUE(RunUntil([] { return MysteriousGiftController::instance && MysteriousGiftController::instance->isOpened(); }, 300));
    EXPECT_EQ(world().FindObjectsOfType<GemFlight>().size(), 25u);
    EXPECT_TRUE(Rewards()["MysteriousGift"]["safeOpen"].get<bool>());
    Seconds(2.9f);
    EXPECT_EQ(Screens(), std::vector<std::string>{"MysteriousGift"});
    EXPECT_EQ(User::data().gems, 290) << "every gem has landed before the level loads";
    Seconds(0.2f);
    Settle();
    EXPECT_EQ(Screens(), std::vector<std::string>{"Game"});
    EXPECT_EQ(Stored()["gems"], 290);
}

// The bonus leaves 300 (video) or 100 (skip) under "DailyBonus" and closes over the hub; the back key
// closes it with nothing.
TEST_F(GiftAndBonusTest, TheBonusLeavesItsAmountForTheHub) {
    struct Case {
        const char* name;
        int expected;
    };
    for (const Case& c : {Case{"video", 300}, Case{"skip", 100}, Case{"back", 0}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OfferBonus();
        Seconds(2.1f);
        const std::string answer = c.name;
        if (answer == "video") {
            Tap("Yes");
            ASSERT_TRUE(RunUntil([this] { return Screens().size() == 1; }, 300));
        } else if (answer == "skip") {
            Tap("Skip");
        } else {
            Back();
        }
        Settle();
        EXPECT_EQ(Screens(), std::vector<std::string>{"ShowCollection"});
        EXPECT_EQ(TopRecorder()->refocused, 1);
        EXPECT_EQ(prefs().GetInt(BonusController::DAILY_BONUS_KEY, 0), c.expected);
    }
}

}  // namespace
}  // namespace nf::test
