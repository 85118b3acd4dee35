#include <set>

#include "data/GemFlight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "rewards/ChestItem.h"
#include "rewards/GameLogic.h"
#include "rewards/KeyManager.h"
#include "rewards/OpenChestController.h"
#include "rewards/TopPrizeWonMark.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/rewards/RewardsFixture.h"
#include "ui/PopupController.h"

namespace nf::test {
namespace {

class ChestRoomTest : public RewardsFixture {
protected:
    // A player with three keys in the chest room.
    void Enter(bool specialsLeft = true) {
        UserData& user = User::data();
        user.keys = 3;
        if (!specialsLeft)
            for (const auto& [id, row] : Characters::special()) user.AddSpecialCharacter(id);
        Open(OpenChestController::OPENCHEST_SCENE_NAME);
        ASSERT_TRUE(OpenChestController::instance);
    }
    std::vector<ChestItem*> Chests() {
        std::vector<ChestItem*> chests;
        for (Transform* child : OpenChestController::instance->m_ChestParent->children())
            chests.push_back(child->gameObject().GetComponent<ChestItem>());
        return chests;
    }
    // The name of the first closed chest whose prize satisfies `pick`.
    template <class Pick>
    std::string ClosedChest(Pick pick) {
        for (ChestItem* chest : Chests())
            if (!chest->isOpen() && pick(chest->data())) return chest->gameObject().name;
        ADD_FAILURE() << "no such closed chest";
        return "";
    }
    std::string AnyClosedChest() {
        return ClosedChest([](int) { return true; });
    }
    bool Shown(const char* button) { return Rewards()["OpenChest"]["buttons"][button].get<bool>(); }
};

TEST_F(ChestRoomTest, TheRoomListsNineNamedChestsAndItsTopPrize) {
    Enter();
    const nlohmann::json room = Rewards()["OpenChest"];
    ASSERT_EQ(room["chests"].size(), 9u);
    std::set<std::string> names;
    int character = 0;
    for (const nlohmann::json& chest : room["chests"]) {
        names.insert(chest["name"].get<std::string>());
        EXPECT_FALSE(chest["open"].get<bool>());
        if (!GameLogic::IsGemPrize(chest["value"])) character = chest["value"];
    }
    EXPECT_EQ(names, (std::set<std::string>{"Chest1", "Chest2", "Chest3", "Chest4", "Chest5", "Chest6", "Chest7", "Chest8", "Chest9"}));
    EXPECT_NE(character, 0);
    EXPECT_EQ(room["topPrize"], character);
    EXPECT_EQ(room["keysShown"], 3);
}

// With no special character left the top prize is the gem display at 0.8 and the top prize id 100.
TEST_F(ChestRoomTest, WithoutSpecialsLeftTheTopPrizeIsTheGemDisplay) {
    Enter(false);
    EXPECT_EQ(OpenChestController::instance->topPrizeId(), 100);
    const Transform& gemParent = *OpenChestController::instance->m_TopPrizeGemParent;
    ASSERT_EQ(gemParent.children().size(), 1u);
    EXPECT_FLOAT_EQ(gemParent.children()[0]->localScale().x, 0.8f);
    EXPECT_TRUE(OpenChestController::instance->m_TopPrizeCharacterParent->children().empty());
}

// Each tap spends a key; after the third the get-keys button comes 0.2 s later and skip 1.2 s after the
// spend (game time); a tap then asks for a video and leaves the chest closed.
TEST_F(ChestRoomTest, OutOfKeysTheButtonsComeInTurnAndAChestStaysClosed) {
    Enter();
    for (int i = 0; i < 3; ++i) {
        Tap(AnyClosedChest());
        EXPECT_EQ(User::data().keys, 2 - i);
    }
    EXPECT_EQ(Rewards()["OpenChest"]["keyUsed"], 3);
    Seconds(0.15f);
    EXPECT_FALSE(Shown("getKeys"));
    Seconds(0.1f);
    EXPECT_TRUE(Shown("getKeys"));
    EXPECT_FALSE(Shown("skip"));
    Seconds(0.9f);
    EXPECT_FALSE(Shown("skip"));
    Seconds(0.1f);
    EXPECT_TRUE(Shown("skip"));
    EXPECT_EQ(Rewards()["OpenChest"]["keysShown"], 0);

    const std::string closed = AnyClosedChest();
    Tap(closed);
    Settle();
    EXPECT_EQ(Screens().back(), "Popup");
    auto* popup = dynamic_cast<PopupController*>(navigator().top());
    ASSERT_TRUE(popup && popup->popupData());
    EXPECT_EQ(popup->popupData()->text, ChestItem::kNoKeyText);
    EXPECT_EQ(User::data().keys, 0);
    for (ChestItem* chest : Chests()) {
        if (chest->gameObject().name == closed) {
            EXPECT_FALSE(chest->isOpen());
        }
    }
}

// A 100-gem chest pays 1.0 s after its tap, as 20 flights of 5 that land one by one.
TEST_F(ChestRoomTest, AHundredGemChestPaysInStepsOfFiveAfterOneSecond) {
    Enter();
    Tap(ClosedChest([](int v) { return v == 100; }));
    Seconds(0.95f);
    EXPECT_TRUE(world().FindObjectsOfType<GemFlight>().empty()) << "nothing is paid before the second is up";
    Seconds(0.1f);
    EXPECT_EQ(world().FindObjectsOfType<GemFlight>().size(), 20u);
    EXPECT_EQ(User::data().gems, 0);
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        EXPECT_EQ(User::data().gems % 5, 0);
    }
    EXPECT_EQ(User::data().gems, 100);
    EXPECT_EQ(Stored()["gems"], 100) << "each landing saves";
}

// A special character won from a chest is in the stored document as soon as it is paid.
TEST_F(ChestRoomTest, AWonSpecialCharacterIsStoredWhenPaid) {
    Enter();
    const int special = OpenChestController::instance->topPrizeId();
    Tap(ClosedChest([](int v) { return !GameLogic::IsGemPrize(v); }));
    Seconds(0.9f);
    EXPECT_FALSE(User::data().HasUnlockedCharacter(special));
    Seconds(0.2f);
    EXPECT_TRUE(User::data().HasUnlockedCharacter(special));
    EXPECT_TRUE(User::data().hasNewSpecialCharacter);
    const nlohmann::json stored = Stored();
    const auto owned = stored["unlocked_characters"].get<std::vector<int>>();
    EXPECT_NE(std::find(owned.begin(), owned.end(), special), owned.end());
    EXPECT_EQ(stored["keys"], 2);
}

// Once the top prize is paid the panel stops offering it: its "WON!" stamp shows and its content dims.
// A gem top prize (it can be won again) is never stamped.
TEST_F(ChestRoomTest, TheTopPrizeIsStampedWonOnceItsCharacterIsPaid) {
    Enter();
    Transform* panel = OpenChestController::instance->gameObject().transform().Find("Canvas/Middle/TopPrize");
    ASSERT_TRUE(panel);
    auto* mark = panel->gameObject().GetComponent<TopPrizeWonMark>();
    ASSERT_TRUE(mark && mark->stamp && mark->content);
    EXPECT_FALSE(mark->stamp->activeSelf());
    Tap(ClosedChest([](int v) { return !GameLogic::IsGemPrize(v); }));
    Seconds(0.9f);
    EXPECT_FALSE(mark->stamp->activeSelf());  // not before the prize is paid
    Seconds(0.4f);
    EXPECT_TRUE(mark->stamp->activeSelf());
    EXPECT_FLOAT_EQ(mark->content->alpha, TopPrizeWonMark::kDimmedAlpha);
}

TEST_F(ChestRoomTest, AGemTopPrizeIsNeverStampedWon) {
    Enter(false);
    Transform* panel = OpenChestController::instance->gameObject().transform().Find("Canvas/Middle/TopPrize");
    ASSERT_TRUE(panel);
    auto* mark = panel->gameObject().GetComponent<TopPrizeWonMark>();
    ASSERT_TRUE(mark);
    Tap(AnyClosedChest());
    Seconds(2);
    EXPECT_FALSE(mark->shown());
    EXPECT_FALSE(mark->stamp->activeSelf());
}

// The ninth chest shows next at once, without the out-of-keys buttons; a chest left before its
// second is up still pays; next goes back to the hub.
TEST_F(ChestRoomTest, AfterTheNinthChestNextLeadsToTheHubAndNoPrizeIsLost) {
    Enter(false);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i) Tap(AnyClosedChest());
        if (round == 2) break;
        Seconds(1.5f);
        Tap("GetKeys");
        ASSERT_TRUE(RunUntil([] { return User::data().keys == 3; })) << "the video gives three keys";
        EXPECT_FALSE(Shown("getKeys"));
        EXPECT_FALSE(Shown("skip"));
        EXPECT_EQ(Stored()["keys"], 3) << "keys won by a video are stored at once";
    }
    EXPECT_TRUE(Shown("next"));
    EXPECT_FALSE(Shown("getKeys"));
    EXPECT_FALSE(Shown("skip"));
    Seconds(0.5f);
    EXPECT_FALSE(Shown("getKeys"));
    Tap("Next");
    Settle();
    EXPECT_EQ(Screens(), std::vector<std::string>{"ShowCollection"});
    EXPECT_EQ(User::data().gems, 450) << "the last three chests pay as the room closes";
    EXPECT_EQ(Stored()["gems"], 450);
}

}  // namespace
}  // namespace nf::test

namespace nf::test {
namespace {

// The video for keys is offered only out of keys; a video while a key is still held adds none, and
// the event names the top prize.
TEST_F(ChestRoomTest, KeysForAVideoOnlyFromNoKeyAndTheEventNamesTheTopPrize) {
    Enter();
    const int top = OpenChestController::instance->topPrizeId();
    Tap(AnyClosedChest());
    KeyManager::instance->ShowRewardVideo();
    ASSERT_TRUE(RunUntil([this] {
        for (const auto& [parameter, value] : GameEvents())
            if (parameter == "add_3keys") return true;
        return false;
    }));
    EXPECT_EQ(User::data().keys, 2);
    const auto logged = GameEvents();
    EXPECT_NE(std::find(logged.begin(), logged.end(), std::make_pair(std::string("add_3keys"), "Top Prize " + std::to_string(top))),
              logged.end());
}

}  // namespace
}  // namespace nf::test
